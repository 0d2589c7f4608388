# seed 37, slow frame: 0.13 s on the order screen (0.11 to 0.35 s seen). The Work order's first
# frame, like Print and Save as PDF, built the whole printed set on the window's thread; now a
# worker builds it and the screen says "Updating" until it is in.
# WorkOrder.TheLastPagesStayUnderUpdatingUntilTheNewestSetIsMade pins it without a clock.
monkey sample 2026-11-09_two-floors normal
click 2 0 1 Work%20order

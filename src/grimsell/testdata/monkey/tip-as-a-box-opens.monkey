# seed 110027: crash imgui.cpp:6298 blocking_modal != NULL. The tip of the Jobs button the
# pointer rested on came due in the first frame of the "Save your changes?" box.
monkey sample 2026-10-20_bsmt large
drag 396 200 1020 459 1 in
click 1 0 1 Jobs
wait 6

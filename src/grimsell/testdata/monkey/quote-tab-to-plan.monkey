# seed 21: slow frame: 0.227 s on the plan screen. A tab clicked in the Quote view drew the Work
# order (building its pages) for the frame on the way to the plan; Bars.LeavingTheQuoteByATab...
# pins it without a clock.
monkey sample 2026-11-09_two-floors normal
key 50 2
click 2 0 1 Plan

# seed 120032, slow frame: 0.41 s on the plan screen. Print (Ctrl+P) built the printed set and
# its PDF on the window's thread; Save as PDF the same. Now a worker makes them and the window
# goes on; Printing.SaveAsPDFWritesTheSetOfThePressOnceTheWorkerMadeIt pins it without a clock.
monkey sample 2026-11-09_two-floors normal
key 80 2

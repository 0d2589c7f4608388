# Not mended: seed 120032, slow frame: 0.41 s on the plan screen. Print (Ctrl+P) builds the
# printed set and its PDF on the window's thread; Save as PDF the same.
monkey sample 2026-11-09_two-floors normal
key 80 2

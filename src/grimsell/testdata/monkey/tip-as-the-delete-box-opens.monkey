# seed 110048: the same crash on the home screen, under the delete box.
monkey sample 2026-06-22_whole-house normal
key 79 2
click 1 0 1 Delete%20job
wait 6

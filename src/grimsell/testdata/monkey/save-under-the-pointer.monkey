# seed 1107: the driver took the save a click asked for for an unasked write: the "Save your
# changes?" box opened under the pointer between the move and the press.
monkey sample 2026-10-20_bsmt normal
click 1 0 2 Nguyen,%20BSMT
click 1 0 1 Skip%20the%20guide
key 50 0
resize 1502 910
key 70 2
point 594 515 0 1

# A product named with 5,000 digits, then a box drawn: the new room's card lists the product
# and cut its name to the row one character at a time, measuring every start, every frame: 1.5
# to 2.5 s of processor time a frame, idle too. Shrunk by hand from seed 123222's 92 lines.
monkey new normal
click 1 0 1 Edit%20product
key 258 0
text 5
click 1 1 1 Draw%20a%20box
drag 570 220 703 738 3 in
wait 3

# seed 203822: crash, double free, in the toolkit's text editing. On the library page's form a
# field typed into, left and clicked into again over another product's text took its old undo
# steps up; Ctrl+Z then edited at places the new text doesn't have, writing outside its buffer.
monkey new large
click 1 0 1 Jobs
drag 591 522 -40 254 5 off
click 1 0 1 Product%20library
text 9
click 1 0 1 Add%20carpet
drag 1170 369 1477 429 2 off
text 2
click 1 0 1 Add%20carpet
click 1 0 1 Product:%20Starter%20carpet%2012'%20B
key 90 2
text 14

# Not mended: seed 203822, found at the end of a session. On the library page's form, Ctrl+Z
# in a text field after typed text, then more typed text, frees a block twice inside the
# toolkit's text editing (InputText's insert after its undo): the program aborts.
# grimsell_monkey --no-bound --replay shows it.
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

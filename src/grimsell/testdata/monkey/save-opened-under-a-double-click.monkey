# seed 7422: unasked write, a fault of the driver. The "Save your changes?" box opened between
# the two clicks of a double click and the second pressed its Save; the driver looked for a save
# under the pointer only before the first.
monkey new large
wait 7
click 1 0 1 Edit%20product
wait 4
click 1 0 1 13'6
click 1 0 1 Jobs
point 486 446 0 2

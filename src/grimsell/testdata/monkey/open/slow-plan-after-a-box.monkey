# Not mended: seed 123222, every frame 1.5 to 2.5 s of processor time on the plan from the last
# drag on (a new job, the Box tool); Checked build, grimsell_monkey --replay shows it.
monkey new normal
key 83 2
click 1 0 1 Add%20notes
point 90 464 0 1
click 2 0 1 Products
point 50 139 0 1
drag 1195 0 116 290 5 in
click 1 0 1 Edit%20product
click 1 0 1 Show%20the%20ribbon
resize 1038 1019
point 765 730 1 1
wait 5
click 1 0 1 Other
drag 423 572 715 216 1 in
click 1 0 1 Draw%20a%20box
key 80 2
click 1 0 1 Draw%20a%20box
drag 759 713 192 869 4 in
click 1 0 1 Carton
resize 813 721
text 2
key 86 2
key 86 2
text 13
click 2 0 1 Print
click 1 0 1 Click%20a%20wall's%20square%20(or%20Tab)%20and%20type%20its%20length.%20Drag%20a%20wall%20or%20a%20corner.%20With%20a%20wall%20picked,%20Up%20and%20Down:%201"%20more%20or%20less.
key 77 0
resize 869 649
click 9 0 1 Properties%20–%20Room%201
click 1 0 2 Monkey
text 0
point 135 410 0 1
point 596 246 0 1
click 1 0 1 Layout
click 1 0 1 Handed%20off%20mark
resize 1566 913
click 2 0 2 Print
point 513 647 0 1
click 4 0 1 Heights%20layer
drag 396 367 1138 422 1 in
click 1 0 1 127.70%20SF
key 90 3
key 261 0
text 7
resize 1200 735
key 49 0
click 3 0 2 Notes%20for%20the%20installer
point 987 722 1 1
click 1 0 2 Done%20with%20the%20customer
wait 7
text 3
click 1 0 1 Draw%20by%20wall
click 3 0 1 Thickness
key 70 2
key 77 2
click 9 0 1 Snap%20to
key 77 2
click 1 0 1 Furniture%20tool
click 1 0 1 Draw
click 1 0 1 Half-drop
key 266 0
wait 5
resize 883 613
key 258 0
text 14
text 1
wait 4
text 5
drag 96 535 293 343 3 in
key 47 1
wait 1
click 1 0 1 Box%20tool
point 878 25 0 1
click 2 0 1 View
key 56 0
drag 88 383 826 85 6 in
text 9
click 3 0 2 Style%20number
point 187 459 1 2
point 422 307 0 1
key 267 0
resize 1662 793
drag 289 272 1017 564 5 in
click 3 0 2 Name
click 1 1 1 Draw%20a%20box
click 1 0 1 Done%20with%20the%20product
key 50 0
drag 562 347 609 431 6 in
drag 570 220 703 738 3 in
wait 3

# seed 3607: slow frame, 0.12 s on the plan screen. A job name typed 10,000 characters long was
# cut to the title bar by measuring every shorter start in turn; it is found by halving now.
monkey home normal
click 1 0 1 Nguyen,%20BSMT
click 1 0 1 Open%20the%20job
drag 254 379 710 429 3 in
point 618 629 0 1
click 1 0 1 Nguyen,%20BSMT%20•
text 2
text 14
text 5
point 496 107 0 2

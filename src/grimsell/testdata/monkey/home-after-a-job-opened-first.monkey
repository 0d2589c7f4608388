# seed 2008: slow frame, 0.25 s on the home screen. Jobs from a job opened at the start read the
# whole list on the window's thread (the start had asked for it on the lister's thread, not yet
# taken); coming home now takes that and reads again on the lister's thread.
monkey sample 2026-06-22_whole-house large
click 2 0 1 Quote
drag 809 391 1320 745 3 in
click 2 0 2 Cuts
click 9 0 1 Cuts%20off%20the%20roll
click 1 0 1 Job%20summary
key 32 0
point 838 221 0 1
click 1 0 1 Cut%205,%2012'3
key 76 0
click 1 0 1 Fit%20plan
drag 589 291 424 611 4 in
click 1 0 1 Job
wait 4
point 464 223 0 1
drag 706 227 1316 264 6 in
click 1 0 1 Show%20Contents
wait 6
click 9 0 2 Rooms
click 1 0 1 Job
point 293 331 1 1
click 1 0 1 Help
drag 648 503 503 413 6 in
key 83 2
point 603 512 0 2
key 80 2
click 3 0 1 Roll%20width
click 3 0 1 Edge%20trim%20off%20the%20roll
key 49 0
drag 933 627 561 -40 1 off
wait 6
click 1 0 1 mm
click 1 0 1 Show%20the%20ribbon
point 540 235 0 1
click 3 0 1 Extra%20seams%20must%20save
click 3 0 1 Double%20door%20width,%20none%20typed
key 263 0
click 1 0 1 Jobs

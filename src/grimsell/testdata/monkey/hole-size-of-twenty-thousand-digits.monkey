# seed 20135: crash, too many corners in one draw list. A hole's size typed as 20,000 digits
# was said back whole in the toast, whose wrapped rows the toolkit lays out seen or not; the
# toast shows the message's start now.
monkey home normal
point 247 247 0 1
click 1 0 1 Open%20the%20job
drag 1054 658 821 246 4 in
click 1 0 1 Show%20what%20needs%20a%20look
click 2 0 1 Draw
click 1 0 2 Cut%20hole
text 5
text 5
text 5
text 5
key 257 0

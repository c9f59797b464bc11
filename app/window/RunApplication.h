#pragma once
// The program: start-up, then the platform's run loop until the last window closes. The
// arguments are the platform's and the paths of course files to open. Without a graphical
// display it prints one line saying so and answers 1.

int RunApplication(int& argc, char** argv);

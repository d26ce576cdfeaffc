// The program's main routine: single-instance test, application set-up, message loop.
#pragma once

int ProgramMain();

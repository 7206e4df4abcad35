// The program's entry: the one application object, then start-up, the message loop and the end.
#include "frontend/shell/CGameApp.h"

CGameApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }

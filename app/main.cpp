// Starts the program on the periodic-table window, maximized.
#include "design.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerFontSubstitutes();
    Form1 window;
    window.showMaximized();
    return app.exec();
}

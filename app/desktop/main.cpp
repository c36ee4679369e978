// brakvale: the desktop game.

#include <iostream>

#include "app/desktop/DesktopApp.h"
#include "app/desktop/DesktopOptions.h"

// Parses the command line, then runs the app and returns its exit code; a parse error prints usage
// to stderr and returns 2.
int main(int argc, char** argv) {
    const auto parsed = desktop::ParseDesktopOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << "brakvale: " << parsed.error << "\n" << desktop::DesktopUsage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << desktop::DesktopUsage();
        return 0;
    }
    desktop::DesktopApp app(parsed.options);
    return app.Run();
}

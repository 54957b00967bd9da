#include "core/manager/TwToolEventArgs.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

const char* TwDebugEventArgs::GetCommandName(TwDebugCommandType command) {
    switch (command) {
        case TwDebugCommandType::ShowPelagoViewer:
            return "Show-PelagoViewer";
        case TwDebugCommandType::DemoProject:
            return "DemoProject";
    }
    throw "TwDebugEventArgs GetCommandName:Invalid command.";
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore

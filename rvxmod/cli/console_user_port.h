#pragma once

#include "common/console_user_port.h"

namespace rvxmod::cli {

// The console port of rvxmod-cli: its messages carry the program's name.
class ConsoleUserPort final : public rvx::ConsoleUserPort {
public:
    ConsoleUserPort() : rvx::ConsoleUserPort("rvxmod-cli") {}
};

}  // namespace rvxmod::cli

// host/cli/HostJson.cpp: printing a command's JSON document.
#include "HostJson.hpp"

#include <ostream>

namespace HostJson {

void Print(std::ostream& AOut, const TJson& ADocument) {
  AOut << ADocument.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

}  // namespace HostJson

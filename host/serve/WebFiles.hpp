// host/serve/WebFiles.hpp: the page's files (host/web), embedded into the program at build time.
#pragma once

#include <string_view>

namespace Serve {

struct TWebFile {
  std::string_view Path;  // "/index.html", "/app.js", ...
  std::string_view Type;  // its content type
  std::string_view Bytes;
};

// The embedded file of that path, or null.
const TWebFile* FindWebFile(std::string_view APath);

}  // namespace Serve

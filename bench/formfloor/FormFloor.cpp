// bench/formfloor/FormFloor.cpp: the floor of kivo-ide's reading commands on a form file: a
// program that reads the file whole and answers from its lines alone, making nothing. Its
// commands: `components` (each component of the form, NAME: CLASS), `get COMPONENT.PROPERTY`
// (the value as the file writes it) and `inspect COMPONENT` (each property line the file holds
// for it, NAME = VALUE).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string ReadWhole(const char* APath) {
  const int File = open(APath, O_RDONLY | O_CLOEXEC);
  struct stat Info {};
  if (File < 0 || fstat(File, &Info) != 0) return {};
  std::string Text(static_cast<std::size_t>(Info.st_size), '\0');
  std::size_t Got = 0;
  for (ssize_t Count;
       Got < Text.size() && (Count = read(File, Text.data() + Got, Text.size() - Got)) > 0;)
    Got += static_cast<std::size_t>(Count);
  close(File);
  Text.resize(Got);
  return Text;
}

std::string_view Trimmed(std::string_view ALine) {
  const std::size_t Start = ALine.find_first_not_of(' ');
  return Start == std::string_view::npos ? std::string_view() : ALine.substr(Start);
}

bool StartsObject(std::string_view ALine) {
  return ALine.starts_with("object ") || ALine.starts_with("inherited ") ||
         ALine.starts_with("inline ");
}

// Walks the form's lines with the depth of objects around each: the root's own lines are at 1,
// a component's at 2. Items of collections are not objects.
template <class TVisit>
void Walk(std::string_view AText, TVisit AVisit) {
  int Depth = 0;
  int Items = 0;
  for (std::size_t At = 0; At < AText.size();) {
    std::size_t End = AText.find('\n', At);
    if (End == std::string_view::npos) End = AText.size();
    const std::string_view Line = Trimmed(AText.substr(At, End - At));
    At = End + 1;
    if (StartsObject(Line)) {
      ++Depth;
      if (!AVisit(Line, Depth, true)) return;
    } else if (Line == "item") {
      ++Items;
    } else if (Line.starts_with("end")) {
      if (Items > 0)
        --Items;
      else
        --Depth;
    } else if (!AVisit(Line, Depth, false)) {
      return;
    }
  }
}

// "object NAME: CLASS" as NAME and CLASS.
void NameAndClass(std::string_view AHeader, std::string_view& AName, std::string_view& AClass) {
  const std::size_t Space = AHeader.find(' ');
  const std::size_t Colon = AHeader.find(':');
  AName = AHeader.substr(Space + 1, Colon - Space - 1);
  AClass = AHeader.substr(Colon + 2);
}

void Print(std::string& AOut, std::string_view A, std::string_view ASeparator, std::string_view B) {
  AOut.append(A).append(ASeparator).append(B).push_back('\n');
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kivo-bench-form-floor FILE components|get C.P|inspect C\n");
    return 1;
  }
  const std::string Text = ReadWhole(argv[1]);
  const std::string_view Command = argv[2];
  const std::string_view Wanted = argc > 3 ? argv[3] : "";
  const std::string_view Component = Wanted.substr(0, Wanted.find('.'));
  const std::string_view Property =
      Wanted.find('.') == std::string_view::npos ? "" : Wanted.substr(Wanted.find('.') + 1);
  std::string Out;
  bool Inside = false;
  Walk(Text, [&](std::string_view ALine, int ADepth, bool AObject) {
    std::string_view Name, Class;
    if (AObject) {
      if (ADepth != 2) return true;
      NameAndClass(ALine, Name, Class);
      if (Command == "components") Print(Out, Name, ": ", Class);
      if (Inside) return false;
      Inside = Name == Component;
      if (Inside && Command == "inspect") Print(Out, "Name", " = ", Name);
      return true;
    }
    if (!Inside || ADepth != 2) return true;
    const std::size_t Equals = ALine.find(" = ");
    if (Equals == std::string_view::npos) return true;
    if (Command == "inspect") Print(Out, ALine.substr(0, Equals), " = ", ALine.substr(Equals + 3));
    if (Command == "get" && ALine.substr(0, Equals) == Property) {
      Out.append(ALine.substr(Equals + 3)).push_back('\n');
      return false;
    }
    return true;
  });
  return std::fwrite(Out.data(), 1, Out.size(), stdout) == Out.size() ? 0 : 1;
}

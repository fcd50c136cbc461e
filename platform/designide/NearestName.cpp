// platform/designide/NearestName.cpp: edit distance between names, with swapped neighbours as one
// edit.
#include "NearestName.hpp"

#include <algorithm>

#include "System.SysUtils.hpp"

namespace NearestName {

namespace {

std::size_t EditDistance(const String& A, const String& B) {
  const std::size_t N = A.size();
  const std::size_t M = B.size();
  std::vector<std::vector<std::size_t>> D(N + 1, std::vector<std::size_t>(M + 1));
  for (std::size_t I = 0; I <= N; ++I) D[I][0] = I;
  for (std::size_t J = 0; J <= M; ++J) D[0][J] = J;
  for (std::size_t I = 1; I <= N; ++I) {
    for (std::size_t J = 1; J <= M; ++J) {
      const std::size_t Cost = A[I - 1] == B[J - 1] ? 0 : 1;
      D[I][J] = std::min({D[I - 1][J] + 1, D[I][J - 1] + 1, D[I - 1][J - 1] + Cost});
      if (I > 1 && J > 1 && A[I - 1] == B[J - 2] && A[I - 2] == B[J - 1])
        D[I][J] = std::min(D[I][J], D[I - 2][J - 2] + 1);
    }
  }
  return D[N][M];
}

// A name is near a candidate when a third of the shorter of the two, at least one edit, turns
// one into the other: "inspekt" is near "inspect", "frobnicate" is near no command.
bool IsNear(std::size_t ADistance, const String& AName, const String& ACandidate) {
  return ADistance <= std::max<std::size_t>(1, std::min(AName.size(), ACandidate.size()) / 3);
}

}  // namespace

String NearestName(const String& AName, const std::vector<String>& ACandidates) {
  const String Name = System::SysUtils::LowerCase(AName);
  String Nearest;
  auto Best = static_cast<std::size_t>(-1);
  for (const String& Candidate : ACandidates) {
    const std::size_t Distance = EditDistance(Name, System::SysUtils::LowerCase(Candidate));
    if (Distance < Best && IsNear(Distance, Name, Candidate)) {
      Best = Distance;
      Nearest = Candidate;
    }
  }
  return Nearest;
}

String NearestHint(const String& AName, const std::vector<String>& ACandidates) {
  const String Nearest = NearestName(AName, ACandidates);
  return Nearest.empty() ? String() : "; the nearest is '" + Nearest + "'";
}

}  // namespace NearestName

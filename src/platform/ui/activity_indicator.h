#pragma once

namespace kerb {

/// Shows a small spinner in the middle of the screen, until the next scene takes the place of this one.
void ShowActivityIndicator();

}  // namespace kerb

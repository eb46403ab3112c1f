#pragma once

// Qt's platform plugins want XDG_RUNTIME_DIR and warn on every start when a session has none
// (a login without a session manager, a container, CI). Without it, the programs use a private
// folder of their own in the temporary folder, as Qt would, but quietly. Call before the
// application object is made.
void EnsureRuntimeDir();

#pragma once

#include <QString>

// The name a project is saved under: ".pfr" is appended unless the lower-cased name already
// contains ".pfr" somewhere (so "A.PFR.bak" stays as it is).
QString WithProjectExtension(const QString& fileName);

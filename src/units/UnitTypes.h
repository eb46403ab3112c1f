#pragma once

#include <QString>
#include <vector>

// One unit of a quantity kind: its name and its size expressed in the kind's base unit.
struct pPars {
    QString name;
    double factor = 1.0;
};

// One quantity kind of the units definition file.
struct pParamItems {
    QString name;
    std::vector<pPars> Units;
    int count = 0;
};

// One displayed quantity of the user's unit set: which kind it is and which unit it is shown in.
struct pUserParam {
    int kind = 0;
    int unit = 0;
    QString name;
    QString symbol;
};

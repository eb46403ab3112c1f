#!/usr/bin/env python3
"""Copies the rows and columns of the CoolProp reference tables that our accuracy tests use
into tests/data/refprops/ (the tests never read the shared folder):

    tools/fluidconv/refdata.py <refdata/coolprop folder> tests/data/refprops
"""
import csv
import os
import sys

FLUIDS = ["R717", "R134a", "R22", "R404A", "R407C", "R410A", "R507A", "R12", "R32", "R1234yf", "R1234ze(E)",
          "R290", "R744", "R125", "R143a"]
TABLES = {
    "critical.csv": ["fluid", "Tc_K", "pc_Pa", "Tmin_K"],
    "saturation.csv": ["fluid", "T_K", "P_D_Pa", "P_B_Pa", "H_L_IIR_Jkg", "H_V_IIR_Jkg", "v_L_m3kg", "v_V_m3kg"],
    "tdew.csv": ["fluid", "p_Pa", "T_D_K", "T_B_K", "in_range_D", "in_range_B"],
    "vapour.csv": ["fluid", "Tsat_K", "T_K", "p_Pa", "v_m3kg", "h_TP_IIR_Jkg", "h_TV_IIR_Jkg"],
    "liquid.csv": ["fluid", "Tsat_K", "T_K", "p_Pa", "v_m3kg", "h_TP_IIR_Jkg"],
}


def main():
    src, dst = sys.argv[1], sys.argv[2]
    os.makedirs(dst, exist_ok=True)
    for name, cols in TABLES.items():
        with open(os.path.join(src, name), encoding="utf-8") as f:
            lines = [l for l in f if not l.startswith("#")]
        rows = list(csv.DictReader(lines))
        with open(os.path.join(dst, name), "w", encoding="utf-8", newline="") as f:
            f.write("# CoolProp 8.0.1dev (git ea27c639), HEOS backend; IIR enthalpies; SI units\n")
            w = csv.writer(f, lineterminator="\n")
            w.writerow(cols)
            for r in rows:
                if r["fluid"] in FLUIDS:
                    w.writerow([r[c] for c in cols])
    return 0


if __name__ == "__main__":
    sys.exit(main())

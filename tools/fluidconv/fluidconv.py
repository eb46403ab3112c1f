#!/usr/bin/env python3
"""Converts published equation-of-state parameters (CoolProp's fluid JSON files) into the
fluid files of our property library (data/program/Reflibs/<name>.json), and the binary
parameters of the mixture model (its mixtures/ subfolder) into the blend files (blends.py).

Only the numbers the library uses are kept, together with the citations of the publications.
Run once when a fluid is added or its source changes; the output is committed:

    tools/fluidconv/fluidconv.py <folder with the source JSON files> data/program/Reflibs
"""
import json
import math
import os
import sys

import blends

FORMAT = "kryonvel-fluid"
VERSION = 1

# file in the source folder -> (our name, aliases)
FLUIDS = {
    "Ammonia.json": ("R717", ["NH3", "ammonia"]),
    "R134a.json": ("R134a", []),
    "R22.json": ("R22", []),
    "R404A.json": ("R404A", []),
    "R407C.json": ("R407C", []),
    "R410A.json": ("R410A", []),
    "R507A.json": ("R507A", ["R507"]),
    "R12.json": ("R12", []),
    "R32.json": ("R32", []),
    "R1234yf.json": ("R1234yf", []),
    "R1234ze(E).json": ("R1234ze(E)", ["R1234ze"]),
    "n-Propane.json": ("R290", ["propane"]),
    "CarbonDioxide.json": ("R744", ["CO2"]),
    "R125.json": ("R125", []),
    "R143a.json": ("R143a", []),
}

CITATIONS = {
    "Gao-JPCRD-2020": "K. Gao, J. Wu, I. H. Bell, A. H. Harvey, E. W. Lemmon: A Reference Equation of State with "
    "an Associating Term for the Thermodynamic Properties of Ammonia. J. Phys. Chem. Ref. Data 52, 013102 (2023)",
    "TillnerRoth-JPCRD-1994": "R. Tillner-Roth, H. D. Baehr: An International Standard Formulation for the "
    "Thermodynamic Properties of 1,1,1,2-Tetrafluoroethane (HFC-134a) for Temperatures from 170 K to 455 K and "
    "Pressures up to 70 MPa. J. Phys. Chem. Ref. Data 23, 657-729 (1994)",
    "Kamei-IJT-1995": "A. Kamei, S. W. Beyerlein, R. T Jacobsen: Application of Nonlinear Regression in the "
    "Development of a Wide Range Formulation for HCFC-22. Int. J. Thermophys. 16, 1155-1164 (1995)",
    "Lemmon-IJT-2003": "E. W. Lemmon: Pseudo-Pure Fluid Equations of State for the Refrigerant Blends R-410A, "
    "R-404A, R-507A, and R-407C. Int. J. Thermophys. 24, 991-1006 (2003)",
    "Marx-BOOK-1992": "V. Marx, A. Pruss, W. Wagner: Neue Zustandsgleichungen fuer R 12, R 22, R 11 und R 113. "
    "Fortschr.-Ber. VDI Reihe 19 Nr. 57, VDI-Verlag, Duesseldorf (1992)",
    "TillnerRoth-JPCRD-1997": "R. Tillner-Roth, A. Yokozeki: An International Standard Equation of State for "
    "Difluoromethane (R-32) for Temperatures from the Triple Point at 136.34 K to 435 K and Pressures up to "
    "70 MPa. J. Phys. Chem. Ref. Data 26, 1273-1328 (1997)",
    "Lemmon-IJT-2022": "E. W. Lemmon, R. Akasaka: An International Standard Formulation for "
    "2,3,3,3-Tetrafluoroprop-1-ene (R1234yf) Covering Temperatures from the Triple-Point Temperature to 410 K "
    "and Pressures up to 100 MPa. Int. J. Thermophys. 43, 119 (2022)",
    "Thol-IJT-2016-R1234zeE": "M. Thol, E. W. Lemmon: Equation of State for the Thermodynamic Properties of "
    "trans-1,3,3,3-Tetrafluoropropene [R-1234ze(E)]. Int. J. Thermophys. 37, 28 (2016)",
    "Lemmon-JCED-2009": "E. W. Lemmon, M. O. McLinden, W. Wagner: Thermodynamic Properties of Propane. III. A "
    "Reference Equation of State for Temperatures from the Melting Line to 650 K and Pressures up to 1000 MPa. "
    "J. Chem. Eng. Data 54, 3141-3180 (2009)",
    "Span-JPCRD-1996": "R. Span, W. Wagner: A New Equation of State for Carbon Dioxide Covering the Fluid Region "
    "from the Triple-Point Temperature to 1100 K at Pressures up to 800 MPa. J. Phys. Chem. Ref. Data 25, "
    "1509-1596 (1996)",
    "Lemmon-JPCRD-2005": "E. W. Lemmon, R. T Jacobsen: A New Functional Form and New Fitting Techniques for "
    "Equations of State with Application to Pentafluoroethane (HFC-125). J. Phys. Chem. Ref. Data 34, 69-108 "
    "(2005)",
    "LemmonJacobsen-JPCRD-2000": "E. W. Lemmon, R. T Jacobsen: An International Standard Formulation for the "
    "Thermodynamic Properties of 1,1,1-Trifluoroethane (HFC-143a) for Temperatures From 161 to 450 K and "
    "Pressures to 50 MPa. J. Phys. Chem. Ref. Data 29, 521-552 (2000)",
}
SUPERANCILLARY_CITATION = ("Saturation: Chebyshev superancillary expansions of the equation's phase equilibrium "
                           "(I. H. Bell and co-workers, as distributed with CoolProp)")
SOURCE = "Parameters as collected in the CoolProp fluid library (MIT licence), commit ea27c639"


def floats(values):
    out = [float(v) for v in values]
    for v in out:
        if not math.isfinite(v):
            raise ValueError("non-finite coefficient")
    return out


def convert_alpha0(terms, reducing_T):
    out = []
    for t in terms:
        kind = t["type"]
        if kind == "IdealGasHelmholtzLead":
            out.append({"type": "lead", "a1": t["a1"], "a2": t["a2"]})
        elif kind == "IdealGasHelmholtzEnthalpyEntropyOffset":
            out.append({"type": "offset", "a1": t["a1"], "a2": t["a2"]})
        elif kind == "IdealGasHelmholtzLogTau":
            out.append({"type": "logTau", "a": t["a"]})
        elif kind == "IdealGasHelmholtzPower":
            out.append({"type": "power", "n": floats(t["n"]), "t": floats(t["t"])})
        elif kind == "IdealGasHelmholtzPlanckEinstein":
            out.append({"type": "planckEinstein", "n": floats(t["n"]), "t": floats(t["t"])})
        elif kind == "IdealGasHelmholtzCP0Constant":
            if abs(t["Tc"] - reducing_T) > 1e-9 * reducing_T:
                raise ValueError("cp0 term with a temperature other than the reducing temperature")
            out.append({"type": "cp0", "c": [t["cp_over_R"]], "t": [0.0], "T0": t["T0"]})
        elif kind == "IdealGasHelmholtzCP0PolyT":
            if abs(t["Tc"] - reducing_T) > 1e-9 * reducing_T:
                raise ValueError("cp0 term with a temperature other than the reducing temperature")
            out.append({"type": "cp0", "c": floats(t["c"]), "t": floats(t["t"]), "T0": t["T0"]})
        else:
            raise ValueError("ideal-gas term type not supported: " + kind)
    return out


def convert_alphar(terms):
    out = []
    for t in terms:
        kind = t["type"]
        if kind == "ResidualHelmholtzPower":
            out.append({"type": "power", "n": floats(t["n"]), "d": floats(t["d"]), "t": floats(t["t"]),
                        "l": floats(t["l"])})
        elif kind == "ResidualHelmholtzGaussian":
            out.append({"type": "gaussian", **{k: floats(t[k]) for k in ("n", "d", "t", "eta", "epsilon", "beta",
                                                                             "gamma")}})
        elif kind == "ResidualHelmholtzGaoB":
            out.append({"type": "gaoB", **{k: floats(t[k]) for k in ("n", "d", "t", "eta", "epsilon", "beta",
                                                                         "gamma", "b")}})
        elif kind == "ResidualHelmholtzLemmon2005":
            out.append({"type": "lemmon2005", **{k: floats(t[k]) for k in ("n", "d", "t", "l", "m")}})
        elif kind == "ResidualHelmholtzNonAnalytic":
            out.append({"type": "nonAnalytic", **{k: floats(t[k]) for k in ("n", "a", "b", "beta", "A", "B", "C",
                                                                                "D")}})
        else:
            raise ValueError("residual term type not supported: " + kind)
    return out


def convert_expansions(expansions):
    return [{"xmin": e["xmin"], "xmax": e["xmax"], "coef": floats(e["coef"])} for e in expansions]


def convert_ancillary(a):
    forms = {"pL": "exponential", "pV": "exponential", "rhoV": "exponential", "rhoLnoexp": "linear"}
    if a["type"] not in forms:
        raise ValueError("ancillary type not supported: " + a["type"])
    return {"form": forms[a["type"]], "usingTauR": bool(a["using_tau_r"]), "Tr": a["T_r"],
            "reducingValue": a["reducing_value"], "Tmin": a["Tmin"], "Tmax": a["Tmax"],
            "n": floats(a["n"]), "t": floats(a["t"])}


def convert(src, name, aliases):
    eos = src["EOS"][0]
    reducing = eos["STATES"]["reducing"]
    critical = src["STATES"]["critical"]
    citation = [CITATIONS.get(eos["BibTeX_EOS"], eos["BibTeX_EOS"])]
    if eos.get("BibTeX_CP0") and eos["BibTeX_CP0"] != eos["BibTeX_EOS"]:
        citation.append("Ideal-gas part: " + CITATIONS.get(eos["BibTeX_CP0"], eos["BibTeX_CP0"]))
    out = {
        "format": FORMAT,
        "version": VERSION,
        "name": name,
        "aliases": aliases,
        "citation": citation,
        "source": SOURCE,
        "molarMass": eos["molar_mass"],
        "gasConstant": eos["gas_constant"],
        "reducing": {"T": reducing["T"], "rhomolar": reducing["rhomolar"]},
        # the critical state the file gives (for a blend's component, where its ideal-gas part
        # is evaluated: tau_i = Tc_i/T)
        "critical": {"T": critical["T"], "rhomolar": critical["rhomolar"]},
        "Ttriple": eos["Ttriple"],
        "Tmax": eos["T_max"],
        "pmax": eos["p_max"],
        "alpha0": convert_alpha0(eos["alpha0"], reducing["T"]),
        "alphar": convert_alphar(eos["alphar"]),
    }
    if eos.get("pseudo_pure"):
        anc = src["ANCILLARIES"]
        out["pseudoPure"] = {k: convert_ancillary(anc[k]) for k in ("pL", "pV", "rhoL", "rhoV")}
    else:
        sa = eos["SUPERANCILLARY"]
        citation.append(SUPERANCILLARY_CITATION)
        out["superancillary"] = {
            "Tcrit": sa["meta"]["Tcrittrue / K"],
            "p": convert_expansions(sa["jexpansions_p"]),
            "rhoL": convert_expansions(sa["jexpansions_rhoL"]),
            "rhoV": convert_expansions(sa["jexpansions_rhoV"]),
            "checkPoints": [{"T": c["T / K"], "p": c["p(mp) / Pa"], "rhoL": c["rho'(mp) / mol/m^3"],
                             "rhoV": c["rho''(mp) / mol/m^3"]} for c in sa.get("check_points", [])],
        }
    return out


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    src_dir, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for file, (name, aliases) in FLUIDS.items():
        with open(os.path.join(src_dir, file), encoding="utf-8") as f:
            src = json.load(f)
        data = convert(src, name, aliases)
        path = os.path.join(out_dir, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            # repr-exact doubles (Python writes the shortest text that reads back to the same value)
            json.dump(data, f, indent=1)
            f.write("\n")
        print("wrote", path)
    blends.write_blends(src_dir, out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main())

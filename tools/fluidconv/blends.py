"""Blend files of the multi-fluid mixture model (format "kryonvel-mixture" version 1).

A blend file names its components (fluid files of the same folder) with their nominal mass
fractions and carries, for every pair of components, the binary parameters of the reducing
functions and the departure function as published, with the citations. Used by fluidconv.py.
"""
import json
import math
import os

FORMAT = "kryonvel-mixture"
VERSION = 1

# Lowest temperature of the saturation calls, K (as the pseudo-pure blend equations).
T_MIN = 200.0

# our fluid name -> source file of the pure fluid (for its CAS number)
COMPONENT_FILES = {
    "R32": "R32.json",
    "R125": "R125.json",
    "R134a": "R134a.json",
    "R143a": "R143a.json",
    "R1234yf": "R1234yf.json",
    "R1234ze(E)": "R1234ze(E).json",
    "R744": "CarbonDioxide.json",
}

COMPOSITION_CITATION = "Composition: nominal mass fractions of ANSI/ASHRAE Standard 34"

# name -> (aliases, [(component, mass fraction)])
BLENDS = {
    "R448A": ([], [("R32", 0.26), ("R125", 0.26), ("R1234yf", 0.20), ("R134a", 0.21), ("R1234ze(E)", 0.07)]),
    "R449A": ([], [("R32", 0.243), ("R125", 0.247), ("R1234yf", 0.253), ("R134a", 0.257)]),
    "R452A": ([], [("R32", 0.11), ("R125", 0.59), ("R1234yf", 0.30)]),
    "R454C": ([], [("R32", 0.215), ("R1234yf", 0.785)]),
    "R455A": ([], [("R744", 0.03), ("R32", 0.215), ("R1234yf", 0.755)]),
    "R513A": ([], [("R1234yf", 0.56), ("R134a", 0.44)]),
    # mixture-model versions of the blends the program evaluates with pseudo-pure equations
    "R404A.mix": ([], [("R125", 0.44), ("R134a", 0.04), ("R143a", 0.52)]),
    "R407C.mix": ([], [("R32", 0.23), ("R125", 0.25), ("R134a", 0.52)]),
    "R410A.mix": ([], [("R32", 0.50), ("R125", 0.50)]),
    "R507A.mix": (["R507.mix"], [("R125", 0.50), ("R143a", 0.50)]),
}

CITATIONS = {
    "Lemmon-JPCRD-2004": "E. W. Lemmon, R. T Jacobsen: Equations of State for Mixtures of R-32, R-125, R-134a, "
    "R-143a, and R-152a. J. Phys. Chem. Ref. Data 33, 593-620 (2004)",
    "Bell-JPCRD-2022": "I. H. Bell: Mixture Models for Refrigerants R-1234yf/134a, R-1234yf/1234ze(E), and "
    "R-134a/1234ze(E) and Interim Models for R-125/1234yf, R-1234ze(E)/227ea, and R-1234yf/152a. J. Phys. Chem. "
    "Ref. Data 51, 013103 (2022)",
    "Bell-JPCRD-2023": "I. H. Bell: Mixture Model for Refrigerant Pairs R-32/1234yf, R-32/1234ze(E), "
    "R-1234ze(E)/227ea, R-1234yf/152a, and R-125/1234yf. J. Phys. Chem. Ref. Data 52, 013101 (2023)",
    "Bell-JCED-2016": "I. H. Bell, E. W. Lemmon: Automatic Fitting of Binary Interaction Parameters for "
    "Multi-fluid Helmholtz-Energy-Explicit Mixture Models. J. Chem. Eng. Data 61, 3752-3760 (2016)",
    "Bell-JCED-2025": "I. H. Bell, J. Chem. Eng. Data (2025), as cited by the CoolProp mixture library",
}
MODEL_CITATION = ("Multi-fluid Helmholtz-energy mixture model: the components' equations of state, reducing "
                  "functions with binary parameters and departure functions of the form of O. Kunz, W. Wagner: "
                  "The GERG-2008 Wide-Range Equation of State for Natural Gases and Other Mixtures. J. Chem. Eng. "
                  "Data 57, 3032-3091 (2012)")
SOURCE = ("Binary parameters and departure functions as collected in the CoolProp mixture library (MIT licence), "
          "commit ea27c639")


def _floats(values):
    out = [float(v) for v in values]
    if not all(math.isfinite(v) for v in out):
        raise ValueError("non-finite coefficient")
    return out


def _departure(function):
    kind = function["type"]
    if kind != "Exponential":
        raise ValueError("departure function type not supported: " + kind)
    return [{"type": "power", "n": _floats(function["n"]), "d": _floats(function["d"]),
             "t": _floats(function["t"]), "l": _floats(function["l"])}]


def _citation(key):
    return CITATIONS.get(key, key)


def convert_blend(name, aliases, parts, cas, pairs, departures):
    total = sum(w for _, w in parts)
    if abs(total - 1.0) > 1e-12:
        raise ValueError(name + ": mass fractions do not add up to 1")
    out_pairs = []
    citations = []
    for a in range(len(parts)):
        for b in range(a + 1, len(parts)):
            fa, fb = parts[a][0], parts[b][0]
            found = None
            for p in pairs:
                if (p["CAS1"], p["CAS2"]) == (cas[fa], cas[fb]):
                    found = (p, fa, fb)
                elif (p["CAS1"], p["CAS2"]) == (cas[fb], cas[fa]):
                    found = (p, fb, fa)
            if found is None:
                raise ValueError(name + ": no binary parameters for " + fa + "/" + fb)
            p, first, second = found
            entry = {"fluid1": first, "fluid2": second}
            if "xi" in p:
                # Lemmon and Jacobsen's form: Tr and vr are the mole-fraction means plus x1 x2 xi and x1 x2 zeta
                entry["reducing"] = {"xi": float(p["xi"]), "zeta": float(p["zeta"])}
            else:
                entry["reducing"] = {k: float(p[k]) for k in ("betaT", "gammaT", "betaV", "gammaV")}
            entry["F"] = float(p["F"])
            entry["departure"] = []
            if entry["F"] != 0.0 and p.get("function"):
                fn = next((d for d in departures if d["Name"] == p["function"] or p["function"] in d["aliases"]),
                          None)
                if fn is None:
                    raise ValueError(name + ": departure function " + p["function"] + " not found")
                entry["departure"] = _departure(fn)
            entry["citation"] = _citation(p["BibTeX"])
            if entry["citation"] not in citations:
                citations.append(entry["citation"])
            out_pairs.append(entry)
    return {
        "format": FORMAT,
        "version": VERSION,
        "name": name,
        "aliases": aliases,
        "citation": [MODEL_CITATION] + ["Binary parameters: " + c for c in citations] + [COMPOSITION_CITATION],
        "source": SOURCE,
        "Tmin": T_MIN,
        "components": [{"fluid": f, "massFraction": w} for f, w in parts],
        "pairs": out_pairs,
    }


def write_blends(src_dir, out_dir):
    cas = {}
    for ours, file in COMPONENT_FILES.items():
        with open(os.path.join(src_dir, file), encoding="utf-8") as f:
            cas[ours] = json.load(f)["INFO"]["CAS"]
    with open(os.path.join(src_dir, "mixtures", "mixture_binary_pairs.json"), encoding="utf-8") as f:
        pairs = json.load(f)
    with open(os.path.join(src_dir, "mixtures", "mixture_departure_functions.json"), encoding="utf-8") as f:
        departures = json.load(f)
    for name, (aliases, parts) in BLENDS.items():
        data = convert_blend(name, aliases, parts, cas, pairs, departures)
        path = os.path.join(out_dir, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
        print("wrote", path)

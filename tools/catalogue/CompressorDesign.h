#pragma once

// The physical description of one compressor model, from which its catalogue performance is
// computed. Reciprocating compressors lose volumetric efficiency by re-expansion of the clearance
// volume; screw compressors by internal leakage, and reach their best isentropic efficiency where
// the pressure ratio meets the built-in volume ratio.
struct CompressorDesign {
    enum class Kind { Reciprocating, Screw };
    Kind kind = Kind::Reciprocating;
    bool economiser = false;

    double displacement = 0;     // m³/h at 50 Hz
    int cylinders = 0;           // reciprocating only
    double clearance = 0.04;     // clearance volume / swept volume
    double polytropic = 1.1;     // exponent of the re-expansion
    double heatingLoss = 0.0015; // loss of volumetric efficiency per K of lift (suction heating)
    double leakage = 0.01;       // screw: loss of volumetric efficiency per unit of pressure ratio
    double etaMax = 0.75;        // best isentropic efficiency
    double pressureRatioBest = 3.5;
    double etaCurvature = 0.12; // screw: fall with (ln π − ln π_best)²; piston: per unit of π
    double frictionPerM3h = 15.0; // mechanical friction, W per m³/h of displacement
    double motorEfficiency = 0.9;
    double motorRatedPower = 0; // W, set from the envelope
    double voltage = 400;       // V of the current polynomial
    int phases = 3;
    // Power factor over electrical power input: c0 + c1·P + c2·P².
    double pfC0 = 0.58, pfC1 = 0, pfC2 = 0;
};

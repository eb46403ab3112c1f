/* C interface of the refrigerant property library: the nine calls with their classic names,
 * and T_PH, the inverse of H_TP on the vapour side.
 *
 * Units: K, Pa, J/kg, m3/kg; enthalpies in the IIR reference state (saturated liquid at 0 degC
 * has 200 kJ/kg). The first argument is the refrigerant name (case does not matter; aliases
 * such as R507, NH3, CO2, propane are accepted).
 *
 * ILK_Set_Fluids loads the fluid files of a folder, once, before any other call; it returns the
 * number of refrigerants loaded. After that the calls may come from several threads at once.
 *
 * A call that fails returns NaN and leaves an error code (see ILK_Error) for the calling
 * thread; a call that succeeds sets it to 0. TC of an unknown name returns -1000. T_D and T_B
 * at a pressure below the saturation pressure at the lowest temperature of the equation's
 * range return that lowest temperature (T_D at 5000 Pa is the lowest evaporating temperature
 * the input checks accept).
 */
#ifndef KV_REFPROPS_H
#define KV_REFPROPS_H

#ifdef __cplusplus
extern "C" {
#endif

enum {
    ILK_OK = 0,
    ILK_UNKNOWN_FLUID = 1,
    ILK_OUT_OF_RANGE = 2,
    ILK_INVALID_ARGUMENT = 3,
    ILK_TWO_PHASE = 4,
    ILK_NO_CONVERGENCE = 5
};

double ILK_Set_Fluids(const char* folder);
double TC(const char* fluid);
double T_D(const char* fluid, double p);
double T_B(const char* fluid, double p);
double P_D(const char* fluid, double T);
double H_L(const char* fluid, double T);
double V_TP(const char* fluid, double T, double p);
double H_TV(const char* fluid, double T, double v);
double H_TP(const char* fluid, double T, double p);
/* Temperature of the vapour at pressure p with enthalpy h: the inverse of H_TP on the vapour side
 * (above the critical pressure: of the single-phase state). An enthalpy below the dew point
 * enthalpy at p returns NaN with ILK_TWO_PHASE. */
double T_PH(const char* fluid, double p, double h);

/* Error code of the last call in this thread (ILK_OK after a successful call). */
int ILK_Error(void);
/* Message of the last error in this thread ("" after a successful call); valid until the next
 * call in this thread. */
const char* ILK_Error_Text(void);

#ifdef __cplusplus
}
#endif

#endif

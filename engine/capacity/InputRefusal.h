// The refusal of an input value the analysis cannot use, shared by the input
// reader and the limits of the layer values. Private to the input reader's
// files in engine/capacity.
//
// A refusal writes one message to the console and the report, naming the
// record or layer, the quantity, the value as the file gives it (with its
// unit) and the limit, and stores StatusInputRefused; the run then ends
// without analysis. Reads the unit system of E.Transfer only.
#pragma once

#include <cstdint>
#include <string>

namespace tarvik::inputrefusal {

// A number as the refusal messages show it: printf's %g, six significant
// digits ("-50", "1e+20", "0.05").
std::string NumberText(float value);

// Writes "INPUT REFUSED: " and the message to the console and the report, and
// stores StatusInputRefused in runStatus.
void Refuse(int32_t& runStatus, const std::string& message);

// True when the file's unit system is SI (record 2 holds 2).
bool SiRunChosen();

// Lengths of the input are in metres in SI runs: their factor to feet (1 in
// English runs), and their unit word in the messages (" FT" or " M").
float InputToFeet();
std::string LengthUnit();

}  // namespace tarvik::inputrefusal

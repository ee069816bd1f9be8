// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One element's display texts: the detail window's title and its 21 value texts.
#pragma once

#include <array>
#include <string_view>

// Every member is a finished display text, shown exactly as stored (blanks included).
// Fields 1..21 follow the title in the order of the detail window's value labels Label1..Label21.
struct ElementRecord {
    std::u16string_view WindowTitle;
    std::u16string_view DiscoveryYear;          // 1
    std::u16string_view PhysicalState;          // 2
    std::u16string_view AtomicMass;             // 3, u
    std::u16string_view AtomicNumber;           // 4
    std::u16string_view IsotopeMassNumbers;     // 5
    std::u16string_view ShellDistribution;      // 6
    std::u16string_view SubshellConfiguration;  // 7, holds superscript codes
    std::u16string_view MeltingPoint;           // 8, °C
    std::u16string_view BoilingPoint;           // 9, °C
    std::u16string_view Density;                // 10, g/mL
    std::u16string_view AtomicRadius;           // 11, ångström
    std::u16string_view VaporizationEnthalpy;   // 12, kJ/mol
    std::u16string_view FusionEnthalpy;         // 13, kJ/mol
    std::u16string_view IonizationPotentials;   // 14, eV
    std::u16string_view Electronegativity;      // 15, Pauling
    std::u16string_view SpecificHeat;           // 16, J/(g·K)
    std::u16string_view ElectricalConductivity; // 17, 1/(Ω·cm), holds superscript codes
    std::u16string_view ThermalConductivity;    // 18, W/(cm·K)
    std::u16string_view OxidationNumbers;       // 19
    std::u16string_view CovalentRadius;         // 20, ångström
    std::u16string_view ElectronAffinity;       // 21, kJ/mol
};

inline constexpr int FieldCount = 21;

struct RecordMember {
    std::string_view name;
    std::u16string_view ElementRecord::*text;
};

// The title, then fields 1..21: RecordMembers[n] is field n.
inline constexpr std::array<RecordMember, FieldCount + 1> RecordMembers{{
    {"WindowTitle", &ElementRecord::WindowTitle},
    {"DiscoveryYear", &ElementRecord::DiscoveryYear},
    {"PhysicalState", &ElementRecord::PhysicalState},
    {"AtomicMass", &ElementRecord::AtomicMass},
    {"AtomicNumber", &ElementRecord::AtomicNumber},
    {"IsotopeMassNumbers", &ElementRecord::IsotopeMassNumbers},
    {"ShellDistribution", &ElementRecord::ShellDistribution},
    {"SubshellConfiguration", &ElementRecord::SubshellConfiguration},
    {"MeltingPoint", &ElementRecord::MeltingPoint},
    {"BoilingPoint", &ElementRecord::BoilingPoint},
    {"Density", &ElementRecord::Density},
    {"AtomicRadius", &ElementRecord::AtomicRadius},
    {"VaporizationEnthalpy", &ElementRecord::VaporizationEnthalpy},
    {"FusionEnthalpy", &ElementRecord::FusionEnthalpy},
    {"IonizationPotentials", &ElementRecord::IonizationPotentials},
    {"Electronegativity", &ElementRecord::Electronegativity},
    {"SpecificHeat", &ElementRecord::SpecificHeat},
    {"ElectricalConductivity", &ElementRecord::ElectricalConductivity},
    {"ThermalConductivity", &ElementRecord::ThermalConductivity},
    {"OxidationNumbers", &ElementRecord::OxidationNumbers},
    {"CovalentRadius", &ElementRecord::CovalentRadius},
    {"ElectronAffinity", &ElementRecord::ElectronAffinity},
}};

// Field n (1..21) of a record; n = 0 gives the title; any other n throws std::out_of_range, in every build.
constexpr std::u16string_view field(const ElementRecord &record, int n)
{
    return record.*RecordMembers.at(std::size_t(n)).text;
}

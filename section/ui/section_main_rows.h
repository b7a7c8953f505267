// Builds the result rows (caption, value label, unit) of Section_Main's pages
// into the grids of their frames, and hands the window the labels it fills
// or recaptions by name of member: a label the rows do not make is no member
// and does not compile.
#pragma once

namespace Ui {
class Section_Main;
}

namespace vardel {
class Label;
}

namespace vardel::section {

// The value labels of every page's result rows, and the captions that change
// with the page's kind, each named as its control.
// clang-format off
struct ResultLabels {
    // Welded H
    Label* Label5 = nullptr; Label* Label6 = nullptr; Label* Label7 = nullptr; Label* Label17 = nullptr;
    Label* Label8 = nullptr; Label* Label9 = nullptr; Label* Label10 = nullptr; Label* Label20 = nullptr;
    Label* Label16 = nullptr; Label* Label3 = nullptr; Label* Label4 = nullptr; Label* Label35 = nullptr;
    // Cold-formed C
    Label* Label83 = nullptr; Label* Label85 = nullptr; Label* Label87 = nullptr; Label* Label89 = nullptr;
    Label* Label122 = nullptr; Label* Label92 = nullptr; Label* Label93 = nullptr; Label* Label101 = nullptr;
    Label* Label102 = nullptr; Label* Label103 = nullptr; Label* Label112 = nullptr; Label* Label113 = nullptr;
    Label* Label114 = nullptr; Label* Label115 = nullptr;
    // Cold-formed Z
    Label* Label52 = nullptr; Label* Label51 = nullptr; Label* Label50 = nullptr; Label* Label13 = nullptr;
    Label* Label88 = nullptr; Label* Label2 = nullptr; Label* Label11 = nullptr; Label* Label53 = nullptr;
    Label* Label54 = nullptr; Label* Label64 = nullptr; Label* Label90 = nullptr; Label* Label91 = nullptr;
    Label* Label96 = nullptr; Label* Label70 = nullptr; Label* Label82 = nullptr; Label* Label84 = nullptr;
    Label* Label86 = nullptr; Label* Label97 = nullptr; Label* Label98 = nullptr; Label* Label100 = nullptr;
    Label* Label105 = nullptr;
    // I-beam
    Label* Label37 = nullptr; Label* Label80 = nullptr; Label* Label81 = nullptr; Label* Label43 = nullptr;
    Label* Label45 = nullptr; Label* Label61 = nullptr; Label* Label62 = nullptr; Label* Label65 = nullptr;
    Label* Label66 = nullptr; Label* Label107 = nullptr; Label* Label74 = nullptr; Label* Label75 = nullptr;
    Label* Label76 = nullptr; Label* Label47 = nullptr; Label* Label49 = nullptr;
    // Channel
    Label* Label182 = nullptr; Label* Label183 = nullptr; Label* Label184 = nullptr; Label* Label185 = nullptr;
    Label* Label186 = nullptr; Label* Label187 = nullptr; Label* Label188 = nullptr; Label* Label189 = nullptr;
    Label* Label108 = nullptr; Label* Label191 = nullptr; Label* Label192 = nullptr; Label* Label193 = nullptr;
    Label* Label198 = nullptr; Label* Label200 = nullptr; Label* Label194 = nullptr; Label* Label195 = nullptr;
    // Angles
    Label* Label137 = nullptr; Label* Label138 = nullptr; Label* Label139 = nullptr; Label* Label140 = nullptr;
    Label* Label141 = nullptr; Label* Label157 = nullptr; Label* Label159 = nullptr; Label* Label142 = nullptr;
    Label* Label179 = nullptr; Label* Label143 = nullptr; Label* Label144 = nullptr; Label* Label130 = nullptr;
    Label* Label131 = nullptr;
    // Round tube or bar
    Label* Label174 = nullptr; Label* Label175 = nullptr; Label* Label94 = nullptr; Label* Label95 = nullptr;
    Label* Label168 = nullptr; Label* Label169 = nullptr; Label* Label111 = nullptr;
    // Rectangular tube
    Label* Label26 = nullptr; Label* Label27 = nullptr; Label* Label28 = nullptr; Label* Label109 = nullptr;
    Label* Label33 = nullptr; Label* Label34 = nullptr; Label* Label30 = nullptr; Label* Label31 = nullptr;
    Label* Label32 = nullptr; Label* Label110 = nullptr; Label* Label116 = nullptr;
    // Captions that follow the welded H symmetry and the angle kind
    Label* Label18 = nullptr; Label* Label19 = nullptr; Label* Label21 = nullptr; Label* Label22 = nullptr;
    Label* Cap_Label138 = nullptr; Label* Cap_Label139 = nullptr; Label* Cap_Label141 = nullptr; Label* Label156 = nullptr;
    Label* Label158 = nullptr; Label* Label178 = nullptr; Label* Label135 = nullptr;
};
// clang-format on

ResultLabels buildResultRows(const Ui::Section_Main& form);

}  // namespace vardel::section

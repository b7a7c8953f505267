// beam_Form2, the bolted connection dialog. Control names:
//   Text1  number of bolts n     Combo2 bolt size (P, d0)   Combo1 friction coefficient μ
//   Text2  plate thickness t     Text3  plate width L along the bolt row
//   Option1/2  plate steel Q235 / Q345 (sets fv)
//   Command1 check   Command2 close
#include "beam/ui/beam_form2.h"
#include "beam/ui/drawing.h"

#include "ui_beam_Form2.h"

#include "beam/ui/beam_form1.h"
#include "seam/seam.h"
#include "shell/furniture.h"

#include "shell/registry.h"

namespace vardel::beam {

BeamForm2::BeamForm2(Context& ctx, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::beam_Form2>()), ctx_(ctx) {
    ui_->setupUi(this);
    ui_->Picture1->setPreferredSize({360, 260});
    ui_->Picture1->setDrawing(connectionDrawing());
    for (const BoltSize& b : kBoltSizes) ui_->Combo2->addItem(QString::fromUtf8(b.name));
    for (const Friction& f : kFrictions) ui_->Combo1->addItem(QString::fromUtf8(f.text));
    wire();
    loadDefaults();
}

BeamForm2::~BeamForm2() = default;

void BeamForm2::wire() {
    connect(ui_->Text1, &QLineEdit::textChanged, this, &BeamForm2::countTyped);
    connect(ui_->Text2, &QLineEdit::textChanged, this,
            [this](const QString& t) { in_.t = plateThickness(t.toStdString()); });
    connect(ui_->Text3, &QLineEdit::textChanged, this,
            [this](const QString& t) { in_.L = plateWidth(t.toStdString()); });
    connect(ui_->Combo1, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < int(kFrictions.size())) in_.mu = kFrictions[i].mu;
    });
    connect(ui_->Combo2, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= int(kBoltSizes.size())) return;
        in_.P = kBoltSizes[i].P;
        in_.d0 = kBoltSizes[i].d0;
    });
    connect(ui_->Option1, &QRadioButton::clicked, this, [this] { chooseGrade(Grade::Q235); });
    connect(ui_->Option2, &QRadioButton::clicked, this, [this] { chooseGrade(Grade::Q345); });
    connect(ui_->Command1, &QPushButton::clicked, this, &BeamForm2::check);
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::close);
}

void BeamForm2::loadDefaults() {
    const BoltSize& bolt = kBoltSizes[kDefaultBoltSize];
    in_.P = bolt.P;
    in_.d0 = bolt.d0;
    ui_->Combo2->setCurrentIndex(kDefaultBoltSize);
    in_.mu = kFrictions[kDefaultFriction].mu;
    ui_->Combo1->setCurrentIndex(kDefaultFriction);
    in_.fv = plateShearStrength(Grade::Q235, 10);
    ui_->Text1->setText(QStringLiteral("3"));
    ui_->Text2->setText(QStringLiteral("10"));

    // The shear and the depth as the beam window shows them now.
    const auto* beam = ctx_.registry.find<BeamForm1>(QStringLiteral("beam_Form1"));
    in_.V = beam ? beam->lastShear() : 0.0f;
    const std::string depth = beam ? beam->depthText().toStdString() : std::string();
    ui_->Text3->setText(QString::fromStdString(defaultPlateWidthText(depth)));
}

void BeamForm2::countTyped(const QString& text) {
    const std::optional<int> n = boltCount(text.toStdString());
    ui_->Command1->setEnabled(n.has_value());
    if (n) {
        in_.n = *n;
        return;
    }
    ctx_.seam.inform(this, QStringLiteral("数据超出界限！"), QStringLiteral("注意！"), Icon::Stop);
}

void BeamForm2::chooseGrade(Grade grade) {
    in_.fv = plateShearStrength(grade, in_.t);
}

void BeamForm2::check() {
    const ConnectionResult r = checkConnection(in_);
    if (!r.refusal.empty()) return tellOutOfRange(ctx_.seam, this, r.refusal);
    ctx_.seam.inform(this, QString::fromStdString(r.message), QStringLiteral("验算结果"),
                     r.passed() ? Icon::Exclamation : Icon::Stop);
}

}  // namespace vardel::beam

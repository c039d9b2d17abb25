#include "widgets/sframeeventoitemabstract.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "state/cliconf.h"

sFrameEventoItemAbstract::sFrameEventoItemAbstract(QWidget* parent, cliConf* conf, int tipo, uint8_t reservado)
    : QFrame(parent), conf(conf), tipo(tipo), reservado(reservado)
{
}

sFrameEventoItemAbstract::~sFrameEventoItemAbstract() = default;

void sFrameEventoItemAbstract::btnRemClicked()
{
    if (tipo < 0 || tipo > 8)
        return;
    if (tipoCondicao(tipo))
        emit removerItemEvento(this);
    else
        emit removerItemAcao(this);
}

QString sFrameEventoItemAbstract::traduzir(const char* texto) const
{
    return QCoreApplication::translate(metaObject()->className(), texto);
}

void sFrameEventoItemAbstract::trocarValidador(QValidator* novo)
{
    ledValor->setValidator(novo);
    delete validador.data();
    validador = novo;
}

void sFrameEventoItemAbstract::montar(bool comFuso, bool comWrp8, QWidget* extra)
{
    auto combo = [this](bool ajustar) {
        auto* c = new QComboBox(this);
        if (ajustar)
            c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    cboEvento = combo(true);
    if (comWrp8) {
        cboLayoutWrp8 = combo(true);
        cboMacroWrp8 = combo(true);
    }
    lblEvento = new QLabel(this);
    cboOperador = combo(true);
    cboOpcao = combo(true);
    cboOpcao->hide();
    ledValor = new QLineEdit(this);
    if (comFuso)
        lblFusoHorario = new QLabel(this);
    cboAuxiliar = combo(false);
    btnAdd = new QPushButton(QStringLiteral("+"), this);
    btnRem = new QPushButton(QStringLiteral("-"), this);
    btnAdd->setFixedSize(20, 20);
    btnRem->setFixedSize(20, 20);
    layout = new QHBoxLayout(this);

    layout->addWidget(lblEvento);
    layout->addWidget(cboEvento);
    if (tipo == 7) {
        cboEvento->hide();
        lblEvento->show();
        layout->addStretch();
        btnAdd->hide();
        btnRem->hide();
    } else {
        cboEvento->show();
        lblEvento->hide();
    }
    layout->addWidget(cboOperador);
    layout->addWidget(cboOpcao);
    layout->addWidget(ledValor);
    layout->addWidget(cboAuxiliar);
    if (lblFusoHorario)
        layout->addWidget(lblFusoHorario);
    if (comWrp8) {
        layout->addWidget(cboLayoutWrp8);
        layout->addWidget(cboMacroWrp8);
    }
    if (extra)
        layout->addWidget(extra);
    if (tipo != 7)
        layout->addStretch();
    layout->addWidget(btnAdd);
    layout->addWidget(btnRem);

    connect(btnRem, &QPushButton::clicked, this, &sFrameEventoItemAbstract::btnRemClicked);
}

void sFrameEventoItemAbstract::listarMacrosWrp8(int index)
{
    if (index < 0 || !cboMacroWrp8)
        return;
    cboMacroWrp8->clear();
    const int idLayout = cboLayoutWrp8->itemData(index).toInt();
    for (const QStringList& macro : conf->getDetalheMacroWrp8(idLayout)) {
        if (macro.size() < 3)
            continue;
        cboMacroWrp8->addItem(QString(macro.at(2)).replace(QLatin1Char('^'), QLatin1Char(' ')),
                              macro.at(0) + QLatin1Char('&') + macro.at(1));
    }
}

void sFrameEventoItemAbstract::prepararWrp8(const QString& valor)
{
    cboOperador->hide();
    cboOperador->addItem(QString(), QStringLiteral("M"));
    cboLayoutWrp8->show();
    cboMacroWrp8->show();
    cboLayoutWrp8->clear();
    cboMacroWrp8->clear();
    for (const QStringList& l : conf->getLayoutMacroWrp8()) {
        if (l.size() >= 2)
            cboLayoutWrp8->addItem(QString(l.at(1)).replace(QLatin1Char('^'), QLatin1Char(' ')), l.at(0));
    }
    if (valor.isEmpty() || cboLayoutWrp8->count() == 0)
        return;
    const QStringList partes = valor.split(QLatin1Char('&'));
    int i = cboLayoutWrp8->findData(partes.at(0));
    if (i < 0)
        i = 0;
    cboLayoutWrp8->setCurrentIndex(i);
    listarMacrosWrp8(i);
    const QString tecla = partes.value(1) + QLatin1Char('&') + partes.value(2);
    const int m = cboMacroWrp8->findData(tecla);
    cboMacroWrp8->setCurrentIndex(m < 0 ? 0 : m);
}

#include "onboardareas/frmareaymr.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/cliconf.h"

frmAreaYmr::frmAreaYmr(QWidget* parent, cliConf* c) : sDialogoRetangulo(parent, tr("Área YMR")), conf(c)
{
    setObjectName(QStringLiteral("dlgAreaYmr"));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &frmAreaYmr::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &frmAreaYmr::reject);
    caixa->addWidget(botoes);
    limpar();
}

frmAreaYmr::~frmAreaYmr() = default;

void frmAreaYmr::limpar()
{
    limparCampos(QStringLiteral("Nova area YMR"), 209, 241);
}

void frmAreaYmr::setLargura(int metros)
{
    spnLargura->setValue(metros);
}

void frmAreaYmr::escreverCanto(QLineEdit* c, double valor)
{
    c->setPlaceholderText(QString::number(valor, 'f', 6));
}

double frmAreaYmr::lerCanto(const QLineEdit* c) const
{
    return c->placeholderText().toDouble();
}

void frmAreaYmr::centroCantos(double* latitude, double* longitude) const
{
    double lat = 0.0;
    double lon = 0.0;
    sDialogoRetangulo::centroCantos(&lat, &lon);
    conf->converterWGS84SAD69(lat, lon, latitude, longitude);
}

void frmAreaYmr::accept()
{
    if (!centroValido()) {
        QMessageBox::critical(this, tr("Erro"), tr("Coordenada central inválida!"));
        return;
    }
    if (getNome().isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome não pode ser nulo!"));
        return;
    }
    const double area = static_cast<double>(getAltura()) * getLargura();
    if (area < areaDesenhada) {
        QMessageBox::critical(this, tr("Erro"),
                              tr("A área deve ser maior que %1 m².").arg(static_cast<qint64>(areaDesenhada)));
        return;
    }
    QDialog::accept();
}

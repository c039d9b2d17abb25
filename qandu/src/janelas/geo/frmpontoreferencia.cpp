#include "geo/frmpontoreferencia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/sframeeventoitem.h"
#include "widgets/textoregra.h"

namespace {

// Row kind of the actions of a reference point.
const int TIPO_ACAO_PONTO_REFERENCIA = 5;

} // namespace

frmPontoReferencia::frmPontoReferencia(QWidget* parent, cliConf* c)
    : sDialogoRetangulo(parent, tr("Ponto de referência")), conf(c)
{
    setObjectName(QStringLiteral("dlgPontoReferencia"));
    chkEmbarcavel = new QCheckBox(tr("Embarcável"), this);
    chkEmbarcavel->setObjectName(QStringLiteral("chkEmbarcavel"));
    formulario->insertRow(2, QString(), chkEmbarcavel);
    auto* grupo = new QGroupBox(tr("Ações"), this);
    layoutAcoes = new QVBoxLayout(grupo);
    caixa->addWidget(grupo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &frmPontoReferencia::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &frmPontoReferencia::reject);
    caixa->addWidget(botoes);
    limpar();
}

frmPontoReferencia::~frmPontoReferencia() = default;

void frmPontoReferencia::limpar()
{
    limparCampos(tr("novo"), 0, 0);
    chkEmbarcavel->setChecked(false);
    acao.clear();
    for (sFrameEventoItem* l : linhasAcao()) {
        layoutAcoes->removeWidget(l);
        delete l;
    }
}

void frmPontoReferencia::setEmbarcavel(bool embarcavel)
{
    chkEmbarcavel->setChecked(embarcavel);
}

bool frmPontoReferencia::isEmbarcavel() const
{
    return chkEmbarcavel->isChecked();
}

void frmPontoReferencia::setLargura(uint32_t v)
{
    spnLargura->setValue(static_cast<int>(v + v * 8 / 100));
}

void frmPontoReferencia::escreverCanto(QLineEdit* c, double valor)
{
    c->setText(QString::number(valor, 'f', 6));
    c->setStyleSheet(QStringLiteral("color: gray;"));
}

QList<sFrameEventoItem*> frmPontoReferencia::linhasAcao() const
{
    QList<sFrameEventoItem*> r;
    for (int i = 0; i < layoutAcoes->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItem*>(layoutAcoes->itemAt(i)->widget()))
            r << l;
    return r;
}

void frmPontoReferencia::adicionarItemAcao(const QString& texto)
{
    auto* linha = new sFrameEventoItem(this, conf, TIPO_ACAO_PONTO_REFERENCIA, 3);
    layoutAcoes->addWidget(linha);
    QComboBox* c = linha->cboEvento;
    c->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    for (char tipo : {'S', 'A', 'T'})
        for (const QStringList& a : conf->getAtuadores(uint8_t(tipo), 1))
            c->addItem(a.value(1), a.value(0));
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemAcao(QString()); });
    connect(linha, &sFrameEventoItemAbstract::removerItemAcao, this, &frmPontoReferencia::removerItemAcao);
    connect(linha->cboEvento, qOverload<int>(&QComboBox::activated), linha, [linha](int i) { linha->cboEventoAtivado(i); });
    if (!texto.isEmpty()) {
        linha->carregar(texto);
    } else {
        c->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    }
}

void frmPontoReferencia::removerItemAcao(QWidget* w)
{
    if (layoutAcoes->count() <= 1 || layoutAcoes->indexOf(w) < 0)
        return;
    layoutAcoes->removeWidget(w);
    w->hide();
    w->deleteLater();
}

void frmPontoReferencia::accept()
{
    if (getNome().isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"));
        return;
    }
    if (!centroValido()) {
        QMessageBox::critical(this, tr("Erro"), tr("Coordenada central inválida!"));
        return;
    }
    QList<sFrameEventoItemAbstract*> linhas;
    for (sFrameEventoItem* l : linhasAcao())
        linhas << l;
    const QString composta = textoRegra::compor(linhas, textoRegra::Lado::Acao);
    if (composta.trimmed().isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Não há nenhuma ação!"));
        return;
    }
    acao = composta;
    SDEBUG(1, " acao %s\n", SDEBUG_TXT(acao));
    QDialog::accept();
}

#include "onboard/frmbuscar.h"

#include <QMessageBox>
#include <QRegExp>

#include "state/cliconf.h"
#include "core/dadosareaymr.h"
#include "core/dadospontoreferencia.h"
#include "core/sdebug.h"

frmBuscar::frmBuscar(QWidget* parent, cliConf* conf, uint8_t tipo)
    : QDialog(parent), conf(conf), tipo(tipo)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowTitle(tr("Formulário de busca"));
    carregar();
}

frmBuscar::~frmBuscar()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmBuscar::adicionar(const QString& texto, const QVariant& id)
{
    auto* item = new QListWidgetItem(texto, lstwRespostas);
    item->setData(Qt::UserRole, id);
}

void frmBuscar::carregar()
{
    SDEBUG(1, " %s\n", "carregar()");
    switch (tipo) {
    case 0:
        for (const dadosAreaYmr& a : conf->getAreasYmr())
            adicionar(a.getAreymrnome(), QVariant::fromValue(uint(a.getAreymroid())));
        break;
    case 1:
        for (const dadosPontoReferencia& p : conf->getPontosReferencia(false, false))
            adicionar(p.getPorenome(), QVariant::fromValue(uint(p.getPoreoid())));
        break;
    case 2: {
        const QSignalBlocker bloqueio(cmbLayoutGrupoPontos);
        for (const QStringList& l : conf->getLayoutGrupoPonto())
            cmbLayoutGrupoPontos->addItem(l.value(1), l.value(0));
        listarGrupos(nullptr);
        break;
    }
    default:
        break;
    }
}

int frmBuscar::exec()
{
    SDEBUG(1, " %s\n", "exec()");
    if (tipo != 2) {
        lblLayoutGrupoPontos->hide();
        cmbLayoutGrupoPontos->hide();
    } else if (oidLayout == 0) {
        cmbLayoutGrupoPontos->setCurrentIndex(0);
    } else {
        for (int i = 1; i < cmbLayoutGrupoPontos->count(); ++i)
            if (cmbLayoutGrupoPontos->itemData(i).toString().toUInt() == oidLayout) {
                cmbLayoutGrupoPontos->setCurrentIndex(i);
                break;
            }
        listarGrupos(nullptr);
    }
    return QDialog::exec();
}

void frmBuscar::listarGrupos(const QRegExp* padrao)
{
    for (const QStringList& g : grupos)
        if (!padrao || padrao->indexIn(g.value(1)) >= 0)
            adicionar(g.value(1), g.value(0));
}

void frmBuscar::on_cmbLayoutGrupoPontos_currentIndexChanged(int index)
{
    SDEBUG(1, " %s\n", "on_cmbLayoutGrupoPontos_currentIndexChanged()");
    if (!cmbLayoutGrupoPontos->isVisible())
        return;
    lstwRespostas->clear();
    if (index <= 0)
        return;
    oidLayout = cmbLayoutGrupoPontos->itemData(index).toString().toUInt();
    listarGrupos(nullptr);
}

void frmBuscar::informar(const QString& texto)
{
    QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
}

void frmBuscar::on_btnBuscar_clicked()
{
    SDEBUG(1, " %s\n", "on_btnBuscar_clicked()");
    const QString padrao = ledtBuscar->text().simplified();
    if (padrao.isEmpty()) {
        informar(tr("é necessário digitar um texto!"));
        return;
    }
    buscar(padrao);
}

void frmBuscar::buscar(const QString& padrao)
{
    // An invalid pattern matches nothing.
    const QRegExp expressao(padrao, Qt::CaseInsensitive, QRegExp::RegExp);
    switch (tipo) {
    case 0:
        buscarAreas(expressao);
        break;
    case 1:
        buscarPontos(expressao);
        break;
    case 2:
        buscarGrupos(expressao);
        break;
    default:
        buscarCercasRota(expressao);
        break;
    }
}

void frmBuscar::buscarAreas(const QRegExp& padrao)
{
    lstwRespostas->clear();
    for (const dadosAreaYmr& a : conf->getAreasYmr()) {
        const QString nome = a.getAreymrnome().simplified();
        if (padrao.isValid() && padrao.indexIn(nome) >= 0)
            adicionar(nome, QVariant::fromValue(uint(a.getAreymroid())));
    }
}

void frmBuscar::buscarPontos(const QRegExp& padrao)
{
    lstwRespostas->clear();
    for (const dadosPontoReferencia& p : conf->getPontosReferencia(false, false))
        if (padrao.isValid() && padrao.indexIn(p.getPorenome()) >= 0)
            adicionar(p.getPorenome(), QVariant::fromValue(uint(p.getPoreoid())));
}

void frmBuscar::buscarGrupos(const QRegExp& padrao)
{
    if (cmbLayoutGrupoPontos->currentIndex() <= 0) {
        informar(tr("é necessário selecionar um layout de grupo de pontos!"));
        return;
    }
    lstwRespostas->clear();
    if (padrao.isValid())
        listarGrupos(&padrao);
}

void frmBuscar::buscarCercasRota(const QRegExp& /*padrao*/)
{
    // No source of route fences: nothing is listed.
}

void frmBuscar::on_btnOk_clicked()
{
    SDEBUG(1, " %s\n", "on_btnOk_clicked()");
    QListWidgetItem* atual = lstwRespostas->currentItem();
    if (!atual) {
        oid = 0;
        texto.clear();
        informar(tr("é necessário selecionar um item da lista!"));
        return;
    }
    oid = atual->data(Qt::UserRole).toString().toUInt();
    texto = atual->text();
    accept();
}

#include "drivingtime/frmcadtipomacrokx71.h"

#include <QMessageBox>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "ui_frmCadTipoMacroKx71.h"
#include "widgets/geometriajanela.h"

namespace {
const uint16_t CMD_SET_TIPO_MACRO_KX71 = 364;
}

frmCadTipoMacroKx71::frmCadTipoMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadTipoMacroKx71), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowTitle(tr("Tempo de Direção - Configuração de Macros"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_kx71.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
}

frmCadTipoMacroKx71::~frmCadTipoMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmCadTipoMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    hide();
    ui->lstwLista_2->clear();
    ui->comboBox->clear();
    linhaAtual = 0;
}

bool frmCadTipoMacroKx71::meu(uint16_t nrTicket)
{
    return conf->getComando(nrTicket).solicitante == this;
}

void frmCadTipoMacroKx71::show()
{
    if (!permissoes::permitir(conf->permissaoVisualizacao, permissoes::VIS_CAD_MACRO_KX71))
        return;
    emit getSequenciaMacroKx71(this);
    emit getTiposTempoDirecao(this);
    emit getMacroKx71(this);
    QDialog::show();
    ajustarAoConteudo(this);
}

void frmCadTipoMacroKx71::getTiposTempoDirecaoOk(uint16_t nrTicket)
{
    if (!meu(nrTicket))
        return;
    ui->comboBox->clear();
    ui->comboBox->addItem(tr("Selecione"), 0);
    for (const QStringList& t : conf->getTiposTempoDirecao())
        if (t.size() >= 2)
            ui->comboBox->addItem(tr(t.at(1).toUtf8().constData()), t.at(0));
    ajustarAoConteudo(this);
}

void frmCadTipoMacroKx71::getMacroKx71Ok(uint16_t nrTicket)
{
    if (!meu(nrTicket))
        return;
    ui->lstwLista_2->clear();
    for (const QStringList& m : conf->getMacroKx71()) {
        if (m.size() < 6)
            continue;
        QString texto = m.at(1);
        const int sequencia = m.at(5).toInt();
        if (sequencia > 0)
            texto += QStringLiteral(" (%1)").arg(conf->getSeqnomeBySqmoid(sequencia));
        auto* item = new QListWidgetItem(texto);
        item->setData(Qt::UserRole, m.at(0));
        ui->lstwLista_2->addItem(item);
    }
    ui->lstwLista_2->setCurrentRow(linhaAtual);
    if (QListWidgetItem* atual = ui->lstwLista_2->currentItem())
        setTipoItemAtual(atual);
    // The names whole.
    ajustarAoConteudo(this);
}

void frmCadTipoMacroKx71::setTipoItemAtual(QListWidgetItem* item)
{
    const uint macro = item->data(Qt::UserRole).toUInt();
    const int tipo = conf->getTipoMacroKx71(int(macro));
    int indice = -1;
    for (int i = 0; i < ui->comboBox->count(); ++i)
        if (ui->comboBox->itemData(i).toInt() == tipo) {
            indice = i;
            break;
        }
    ui->comboBox->setCurrentIndex(indice);
}

void frmCadTipoMacroKx71::on_lstwLista_2_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    if (current)
        setTipoItemAtual(current);
}

void frmCadTipoMacroKx71::on_btnSalvar_clicked()
{
    if (ui->comboBox->currentIndex() < 0)
        return;
    const int tipo = ui->comboBox->currentData().toInt();
    for (QListWidgetItem* item : ui->lstwLista_2->selectedItems())
        emit setTipoTempoDirecaoMacroKx71(this, item->data(Qt::UserRole).toInt(), tipo);
    linhaAtual = ui->lstwLista_2->currentRow();
    emit getMacroKx71(this);
}

void frmCadTipoMacroKx71::on_btnFechar_2_clicked()
{
    close();
}

void frmCadTipoMacroKx71::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    if (nrComando != CMD_SET_TIPO_MACRO_KX71 || !meu(nrTicket))
        return;
    // After the answer's receive pass, so the connection keeps reading while it is open.
    const QString titulo = tr("Confirmação");
    const QString texto = tr("Tipo salvo com sucesso!");
    filaCaixas::depois(this, [this, titulo, texto] { QMessageBox::information(this, titulo, texto, QMessageBox::Ok); });
}

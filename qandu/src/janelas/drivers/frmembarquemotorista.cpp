#include "drivers/frmembarquemotorista.h"

#include <QMessageBox>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivers/filtromotoristas.h"
#include "widgets/esperagravacao.h"
#include "widgets/perguntasimnao.h"

namespace {

// A vehicle's driver list in flight (the bulk embark waits for it); a deleted driver.
const QString TIPO_MOTORISTAS_VEICULO = QStringLiteral("motoristasVeiculo");
const QString TIPO_MOTORISTA = QStringLiteral("motorista");

// View permission of the two driver embark windows.
constexpr int BIT_EMBARQUE_MOTORISTA = 14;

} // namespace

frmEmbarqueMotorista::frmEmbarqueMotorista(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    lblTipoLogin->hide();
    cbTipoLogin->hide();
    tbwMotoristas->setColumnCount(6);
    int coluna = 0;
    for (int largura : {100, 110, 150, 150, 120, 180})
        tbwMotoristas->setColumnWidth(coluna++, largura);
    tbwMotoristas->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbwMotoristas->setSelectionMode(QAbstractItemView::SingleSelection);
    tbwMotoristas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    carregarTabela({});
    limparTela();
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmEmbarqueMotorista::motoristaExcluido);
}

void frmEmbarqueMotorista::motoristaExcluido(const QString& tipo, uint32_t id)
{
    if (tipo != TIPO_MOTORISTA)
        return;
    const QString texto = QString::number(id);
    for (QList<QStringList>* l : {&todosMotoristas, &motoristasDisponiveis, &resultadoPesquisa})
        for (int i = l->size() - 1; i >= 0; --i)
            if (l->at(i).value(0) == texto)
                l->removeAt(i);
    for (int i = tbwMotoristas->rowCount() - 1; i >= 0; --i)
        if (const QTableWidgetItem* item = tbwMotoristas->item(i, 0))
            if (item->text() == texto)
                tbwMotoristas->removeRow(i);
    for (int i = lswMotoristas->count() - 1; i >= 0; --i)
        if (lswMotoristas->item(i)->data(Qt::UserRole).toUInt() == id)
            delete lswMotoristas->takeItem(i);
}

frmEmbarqueMotorista::~frmEmbarqueMotorista()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmEmbarqueMotorista::limparTela()
{
    edtNome->clear();
    edtFilial->clear();
    cbTempoContratacao->clear();
    cbTempoContratacao->addItems({tr("Selecione..."), tr("3 Meses"), tr("6 Meses"), tr("9 Meses"), tr("12 Meses"),
                                  tr("15 Meses"), tr("18 Meses"), tr("21 Meses"), tr("24 Meses"), tr("3 anos"),
                                  tr("4 anos"), tr("5 anos"), tr("mais de 5 anos")});
    cbCarteira->clear();
    cbCarteira->addItems({tr("Selecione..."), tr("A"), tr("AB"), tr("AC"), tr("AD"), tr("AE"), tr("B"), tr("C"),
                          tr("D"), tr("E")});
    cbTipoMotorista->clear();
    cbTipoMotorista->addItems({tr("Selecione..."), tr("Agregado"), tr("Terceiro"), tr("Funcionário")});
    todosMotoristas.clear();
    motoristasDisponiveis.clear();
    resultadoPesquisa.clear();
    lswMotoristas->clear();
    pesquisa = false;
}

void frmEmbarqueMotorista::carregarTabela(const QList<QStringList>& motoristas)
{
    tbwMotoristas->clear();
    tbwMotoristas->setRowCount(motoristas.size());
    for (int i = 0; i < motoristas.size(); ++i) {
        const QStringList& l = motoristas.at(i);
        int coluna = 0;
        for (int indice : {0, 1, 2, 3, 4, 6})
            tbwMotoristas->setItem(i, coluna++, new QTableWidgetItem(l.value(indice)));
    }
    tbwMotoristas->setColumnHidden(0, true);
    tbwMotoristas->setHorizontalHeaderLabels({tr("Id"), tr("Nome"), tr("Tipo de carteira"), tr("Data de admissão"),
                                              tr("Tipo de motorista"), tr("Filial")});
}

void frmEmbarqueMotorista::show()
{
    SDEBUG(1, " %s\n", " > show()");
    limparTela();
    if (!(conf->permissaoVisualizacao & (uint64_t(1) << BIT_EMBARQUE_MOTORISTA))) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    emit getFiltrosMotorista(this);
    emit getMotoristas(this);
    QDialog::show();
}

void frmEmbarqueMotorista::getFiltrosMotoristaOk(uint16_t, QStringList stlTipoMotorista, QStringList stlTipoLogin)
{
    cbTipoMotorista->clear();
    cbTipoMotorista->addItem(tr("Selecione..."));
    cbTipoMotorista->addItems(stlTipoMotorista);
    cbTipoLogin->clear();
    cbTipoLogin->addItems(stlTipoLogin);
}

void frmEmbarqueMotorista::getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    SDEBUG(1, " > getMotoristasOk() %d\n", infoMotoristas.size());
    todosMotoristas = infoMotoristas;
    motoristasDisponiveis = infoMotoristas;
    carregarTabela(motoristasDisponiveis);
    cbVeiculos->clear();
    cbVeiculos->addItem(tr("Selecione..."));
    for (const dadosVeiculo& v : conf->getVeiculos())
        if (v.getVeiEquipModelo() == 1 || v.getVeiEquipModelo() == 8)
            cbVeiculos->addItem(v.getVeiplaca(), v.getVeioid());
}

bool frmEmbarqueMotorista::naLista(const QString& motoid) const
{
    for (int i = 0; i < lswMotoristas->count(); ++i)
        if (lswMotoristas->item(i)->data(Qt::UserRole).toUInt() == motoid.toUInt())
            return true;
    return false;
}

QList<uint32_t> frmEmbarqueMotorista::idsDaLista() const
{
    QList<uint32_t> ids;
    for (int i = 0; i < lswMotoristas->count(); ++i)
        ids << lswMotoristas->item(i)->data(Qt::UserRole).toUInt();
    return ids;
}

void frmEmbarqueMotorista::on_btnPesquisar_clicked()
{
    pesquisa = true;
    filtroMotoristas::Filtro f;
    f.periodo = qMax(0, cbTempoContratacao->currentIndex());
    f.nome = edtNome->text().simplified();
    if (cbCarteira->currentIndex() > 0)
        f.carteira = cbCarteira->currentText().simplified();
    if (cbTipoMotorista->currentIndex() > 0)
        f.tipoMotorista = cbTipoMotorista->currentText().simplified();
    f.filial = edtFilial->text().simplified();
    QList<QStringList> candidatos;
    for (const QStringList& l : motoristasDisponiveis)
        if (!naLista(l.value(0)))
            candidatos << l;
    resultadoPesquisa = filtroMotoristas::aplicar(
        candidatos, f, dataReferencia.isValid() ? dataReferencia : QDate::currentDate());
    carregarTabela(resultadoPesquisa);
}

void frmEmbarqueMotorista::on_btnLimpar_clicked()
{
    if (pesquisa) {
        QList<QStringList> restantes;
        for (const QStringList& l : motoristasDisponiveis)
            if (!naLista(l.value(0)))
                restantes << l;
        motoristasDisponiveis = restantes;
        pesquisa = false;
    }
    carregarTabela(motoristasDisponiveis);
    edtNome->clear();
    edtFilial->clear();
    for (QComboBox* cb : {cbCarteira, cbTempoContratacao, cbTipoMotorista, cbTipoLogin})
        cb->setCurrentIndex(0);
}

void frmEmbarqueMotorista::on_btnLimparLista_clicked()
{
    motoristasDisponiveis = todosMotoristas;
    tbwMotoristas->clear();
    lswMotoristas->clear();
    pesquisa = false;
    carregarTabela(motoristasDisponiveis);
}

void frmEmbarqueMotorista::on_btnAdicionar_clicked()
{
    const int linha = tbwMotoristas->currentRow();
    if (linha < 0 || !tbwMotoristas->item(linha, 0)) {
        QMessageBox::warning(this, windowTitle(), tr("Selecione um motorista para adicionar!"));
        return;
    }
    const QString id = tbwMotoristas->item(linha, 0)->text();
    QList<QStringList>& origem = pesquisa ? resultadoPesquisa : motoristasDisponiveis;
    for (int i = 0; i < origem.size(); ++i) {
        if (origem.at(i).value(0) != id)
            continue;
        const QTableWidgetItem* nome = tbwMotoristas->item(linha, 1);
        auto* item = new QListWidgetItem(nome ? nome->text() : origem.at(i).value(1));
        item->setData(Qt::UserRole, id.toUInt());
        lswMotoristas->addItem(item);
        origem.removeAt(i);
        carregarTabela(origem);
        return;
    }
}

void frmEmbarqueMotorista::on_btnEmbarcar_clicked()
{
    if (lswMotoristas->count() == 0 || cbVeiculos->currentIndex() <= 0) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Selecione pelo menos um motorista e um veí\u00AD" "culo para embarcar!"));
        return;
    }
    // Taken before the question: answers may fill the boxes anew while it is open.
    const uint32_t veioid = cbVeiculos->currentData().toUInt();
    QList<uint32_t> motoristas = idsDaLista();
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja embarcar o(s) motorista(s) no veí\u00AD" "culo placa %1?")
                             .arg(cbVeiculos->currentText()),
                         tr("&Sim"), tr("&Não")))
        return;
    // A driver deleted while the question was open has left the list: not sent.
    const QList<uint32_t> restantes = idsDaLista();
    for (int i = motoristas.size() - 1; i >= 0; --i)
        if (!restantes.contains(motoristas.at(i)))
            motoristas.removeAt(i);
    gravacao::enviar(conf, this, TIPO_MOTORISTAS_VEICULO, veioid,
                     [this, veioid, &motoristas] { emit associarMotoristasVeiculo(this, veioid, motoristas); });
}

void frmEmbarqueMotorista::on_btnDesembarcar_clicked()
{
    // Without a vehicle nothing is sent; the removal of every driver is confirmed.
    if (cbVeiculos->currentIndex() <= 0) {
        QMessageBox::warning(this, windowTitle(), tr("Selecione pelo menos um veí\u00AD" "culo para desembarcar!"));
        return;
    }
    const uint32_t veioid = cbVeiculos->currentData().toUInt();
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja desembarcar todos o(s) motorista(s) do veí\u00AD" "culo placa %1?")
                             .arg(cbVeiculos->currentText()),
                         tr("&Sim"), tr("&Não")))
        return;
    gravacao::enviar(conf, this, TIPO_MOTORISTAS_VEICULO, veioid,
                     [this, veioid] { emit desassociarMotoristasVeiculo(this, veioid); });
}

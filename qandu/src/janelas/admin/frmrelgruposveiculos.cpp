#include "admin/frmrelgruposveiculos.h"

#include <algorithm>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "ui_frmrelgruposveiculos.h"

FrmRelGruposVeiculos::FrmRelGruposVeiculos(QWidget* parent, cliConf* conf, int maxItens)
    : QWidget(parent), ui(new Ui_FrmRelGruposVeiculos), maxItens(maxItens), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    ui->labelMaxItensSell->setText(tr("Seleção máxima de %1 itens", nullptr, maxItens).arg(maxItens));
    lstVeiculos = conf->getVeiculos();
    lstLogins = conf->getLogins();
    ui->cbTodos->setChecked(true);
    ui->comboBox->addItem(tr("Logins"), 0);
    ui->comboBox->addItem(tr("Grupos"), 1);
    ui->comboBox->addItem(tr("Veículos"), 2);
    ui->comboBox->setCurrentIndex(1);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &FrmRelGruposVeiculos::registroExcluido);
}

void FrmRelGruposVeiculos::registroExcluido(const QString& tipo, uint32_t id)
{
    const int indice = tipo == QLatin1String("login") ? 0 : tipo == QLatin1String("grupoVeiculos") ? 1 : -1;
    if (indice < 0)
        return;
    QList<QStringList>& linhas = indice == 0 ? lstLogins : lstGruposVeiculos;
    const int antes = linhas.size();
    linhas.erase(std::remove_if(linhas.begin(), linhas.end(),
                                [id](const QStringList& l) { return l.value(0).toUInt() == id; }),
                 linhas.end());
    if (linhas.size() != antes && ui->comboBox->currentIndex() == indice)
        preencherMantendoEscolha(indice);
}

FrmRelGruposVeiculos::~FrmRelGruposVeiculos()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void FrmRelGruposVeiculos::on_cbTodos_toggled(bool checked)
{
    ui->listWidget->setEnabled(!checked);
    ui->labelMaxItensSell->setVisible(!checked);
    ui->listWidget->clearSelection();
}

void FrmRelGruposVeiculos::on_listWidget_itemSelectionChanged()
{
    const QList<QListWidgetItem*> selecionados = ui->listWidget->selectedItems();
    if (selecionados.size() > maxItens)
        selecionados.last()->setSelected(false);
}

void FrmRelGruposVeiculos::on_comboBox_currentIndexChanged(int index)
{
    ui->listWidget->clear();
    auto adicionar = [this](const QString& texto, int id) {
        auto* item = new QListWidgetItem(texto, ui->listWidget);
        item->setData(Qt::UserRole, id);
    };
    switch (index) {
    case 0:
        for (const QStringList& l : qAsConst(lstLogins)) {
            bool ok = false;
            const int id = l.value(0).toInt(&ok);
            if (ok && id > 0)
                adicionar(QStringLiteral("%1: %2").arg(l.value(1), l.value(2)), id);
        }
        break;
    case 1:
        for (const QStringList& g : qAsConst(lstGruposVeiculos))
            adicionar(g.value(1), g.value(0).toInt());
        break;
    case 2:
        for (const dadosVeiculo& v : qAsConst(lstVeiculos))
            if (v.getVeioid() != 0)
                adicionar(v.getPlaca(), int(v.getVeioid()));
        break;
    default:
        break;
    }
}

void FrmRelGruposVeiculos::preencherMantendoEscolha(int index)
{
    QList<int> escolhidos;
    for (const QListWidgetItem* item : ui->listWidget->selectedItems())
        escolhidos << item->data(Qt::UserRole).toInt();
    on_comboBox_currentIndexChanged(index);
    for (int id : qAsConst(escolhidos)) {
        for (int i = 0; i < ui->listWidget->count(); ++i) {
            QListWidgetItem* item = ui->listWidget->item(i);
            if (item->data(Qt::UserRole).toInt() == id) {
                item->setSelected(true);
                break;
            }
        }
    }
}

// Any window's answer refreshes the list; what the operator chose stays chosen.
void FrmRelGruposVeiculos::getLoginsOk(uint16_t ticket)
{
    Q_UNUSED(ticket);
    lstLogins = conf->getLogins();
    if (ui->comboBox->currentIndex() == 0)
        preencherMantendoEscolha(0);
}

void FrmRelGruposVeiculos::carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> lstGruposVeiculos)
{
    Q_UNUSED(ticket);
    this->lstGruposVeiculos = lstGruposVeiculos;
    if (ui->comboBox->currentIndex() == 1)
        preencherMantendoEscolha(1);
}

QString FrmRelGruposVeiculos::getFiltro() const
{
    static const char* const CODIGOS[3][2] = {{"LS", "TL"}, {"GS", "TG"}, {"VS", "TV"}};
    const int i = ui->comboBox->currentIndex();
    if (i < 0 || i > 2)
        return QString();
    return QString::fromLatin1(CODIGOS[i][ui->cbTodos->isChecked() ? 1 : 0]);
}

QString FrmRelGruposVeiculos::getIdsSelecionados() const
{
    if (ui->cbTodos->isChecked())
        return QString();
    QStringList ids;
    for (const QListWidgetItem* item : ui->listWidget->selectedItems())
        ids << QString::number(item->data(Qt::UserRole).toInt());
    return ids.join(QLatin1Char(','));
}

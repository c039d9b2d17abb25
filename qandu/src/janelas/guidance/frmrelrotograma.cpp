#include "guidance/frmrelrotograma.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "state/cliconf.h"

namespace {

// The UserRole texts of the selected items joined by ";".
QString selecionados(const QListWidget* lista, bool inteiro)
{
    QStringList ids;
    for (const QListWidgetItem* item : lista->selectedItems())
        ids << (inteiro ? QString::number(item->data(Qt::UserRole).toInt()) : item->data(Qt::UserRole).toString());
    return ids.join(QLatin1Char(';'));
}

// "0" for the entry without data (all customers of a managing company), else the entry's id.
QString dadoDoCombo(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return QString();
    const QVariant id = combo->currentData();
    return id.isValid() ? id.toString() : QStringLiteral("0");
}

} // namespace

frmRelEmbarqueRotograma::frmRelEmbarqueRotograma(QWidget* parent, cliConf* c)
    : QWidget(parent), conf(c), comboBox_usuario(new QComboBox(this)), listWidget_layouts(new QListWidget(this)),
      listWidget_veiculos(new QListWidget(this))
{
    auto* grade = new QGridLayout(this);
    auto* form = new QFormLayout;
    form->addRow(new QLabel(tr("Empresa"), this), comboBox_usuario);
    grade->addLayout(form, 0, 0, 1, 2);
    grade->addWidget(new QLabel(tr("Layouts"), this), 1, 0);
    grade->addWidget(new QLabel(tr("Placas"), this), 1, 1);
    grade->addWidget(listWidget_layouts, 2, 0);
    grade->addWidget(listWidget_veiculos, 2, 1);
    listWidget_layouts->setSelectionMode(QAbstractItemView::MultiSelection);
    listWidget_veiculos->setSelectionMode(QAbstractItemView::MultiSelection);
}

void frmRelEmbarqueRotograma::carregarClientes()
{
    connect(comboBox_usuario, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { on_comboBox_usuario_currentIndexChanged(comboBox_usuario->itemText(i)); });
    if (!conf)
        return;
    clientes = conf->getClientes();
    if (conf->isLoginGerenciadora())
        comboBox_usuario->addItem(QString());
    for (const dadosCliente& c : qAsConst(clientes))
        comboBox_usuario->addItem(c.getClinome(), static_cast<int>(c.getClioid()));
}

void frmRelEmbarqueRotograma::on_comboBox_usuario_currentIndexChanged(const QString&)
{
    if (!conf)
        return;
    // The chosen entry's own customer, also when two customers share a name.
    const bool todos = !comboBox_usuario->currentData().isValid();
    const uint32_t clioid = comboBox_usuario->currentData().toUInt();
    listWidget_veiculos->clear();
    for (const dadosVeiculo& v : conf->getVeiculos()) {
        if (!todos && v.getVeiclioid() != clioid)
            continue;
        auto* item = new QListWidgetItem(v.getPlaca(), listWidget_veiculos);
        item->setData(Qt::UserRole, QString::number(v.getVeioid()));
    }
    if (todos)
        emit getLayoutRotograma(this, 1, 0);
    else
        emit getLayoutRotograma(this, 0, static_cast<int32_t>(clioid));
}

void frmRelEmbarqueRotograma::getLayoutRotogramaOk(MapIntStr& layouts)
{
    listWidget_layouts->clear();
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it) {
        auto* item = new QListWidgetItem(it.value(), listWidget_layouts);
        item->setData(Qt::UserRole, static_cast<uint32_t>(it.key()));
    }
}

QString frmRelEmbarqueRotograma::getUsuario() const
{
    return dadoDoCombo(comboBox_usuario);
}

QString frmRelEmbarqueRotograma::getVeiculosSelecionados() const
{
    return selecionados(listWidget_veiculos, false);
}

QString frmRelEmbarqueRotograma::getLayoutsSelecionados() const
{
    return selecionados(listWidget_layouts, true);
}

frmRelAlteracoes::frmRelAlteracoes(QWidget* parent, cliConf* c)
    : QWidget(parent), conf(c), comboBox_registro(new QComboBox(this)), comboBox_empresa(new QComboBox(this))
{
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 20, 0, 0);
    auto* form = new QFormLayout;
    form->addRow(new QLabel(tr("Registro"), this), comboBox_registro);
    form->addRow(new QLabel(tr("Empresa"), this), comboBox_empresa);
    comboBox_registro->setMinimumWidth(305);
    comboBox_empresa->setMinimumWidth(305);
    grade->addLayout(form, 0, 0);
}

void frmRelAlteracoes::carregarCombos()
{
    if (conf) {
        if (conf->isLoginGerenciadora())
            comboBox_empresa->addItem(QString());
        for (const dadosCliente& c : conf->getClientes())
            comboBox_empresa->addItem(c.getClinome(), static_cast<int>(c.getClioid()));
    }
    static const char* const TIPOS[] = {
        QT_TR_NOOP("Todos"), QT_TR_NOOP("Criação de layout"), QT_TR_NOOP("Edição do nome de layout"),
        QT_TR_NOOP("Exclusão de layout"), QT_TR_NOOP("Criação de grupo"), QT_TR_NOOP("Edição do nome do grupo"),
        QT_TR_NOOP("Exclusão de grupo"), QT_TR_NOOP("Vincular área"), QT_TR_NOOP("Desvincular área"),
        QT_TR_NOOP("Vincular ponto"), QT_TR_NOOP("Desvincular ponto"), QT_TR_NOOP("Edição de ações embarcadas"),
        QT_TR_NOOP("Criação de área"), QT_TR_NOOP("Edição de área"), QT_TR_NOOP("Exclusão de área"),
        QT_TR_NOOP("Criação de setas"), QT_TR_NOOP("Edição de setas"), QT_TR_NOOP("Exclusão de setas")};
    for (int i = 0; i < 18; ++i)
        comboBox_registro->addItem(tr(TIPOS[i]), i);
    comboBox_registro->setCurrentIndex(0);
}

QString frmRelAlteracoes::getEmpresa() const
{
    return dadoDoCombo(comboBox_empresa);
}

QString frmRelAlteracoes::getRegistro() const
{
    return comboBox_registro->currentData().toString();
}

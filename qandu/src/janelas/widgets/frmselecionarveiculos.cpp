#include "widgets/frmselecionarveiculos.h"

#include <QBuffer>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "ui_dlgSelecionarVeiculos.h"

namespace {

// Classes of the equipment that the model-list picker offers.
const QList<int> CLASSES_MODELOS{172, 173, 100, 101, 134, 135, 140, 141, 142, 143, 144, 145};

// True when the filter is set and the value does not hold it, case ignored.
bool rejeita(const QString& valor, const QString& filtro)
{
    return !filtro.isEmpty() && !valor.contains(filtro, Qt::CaseInsensitive);
}

// The configuration icon as a 13 by 13 PNG data URI for the embark question.
QString iconeConfiguracao()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QPixmap(QStringLiteral(":/main/imagens/configurar.png"))
        .scaled(13, 13, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget* parent, cliConf* c, const QString& o, uint32_t t, uint16_t m)
    : QDialog(parent), form(new Ui::dlgSelecionarVeiculos), conf(c), objeto(o), tipo(t), mascaraSerial(m)
{
    iniciar();
}

frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget* parent, cliConf* c, const QString& o, const QList<int>& lista,
                                             uint16_t m)
    : QDialog(parent), form(new Ui::dlgSelecionarVeiculos), conf(c), objeto(o), mascaraSerial(m), modelos(lista)
{
    iniciar();
}

frmSelecionarVeiculos::~frmSelecionarVeiculos()
{
    delete form;
}

void frmSelecionarVeiculos::iniciar()
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    form->setupUi(this);
    setWindowTitle(tr("Embarque de ") + objeto);
    setModal(true);
    reiniciar();
}

void frmSelecionarVeiculos::show()
{
    reiniciar();
    QDialog::show();
}

void frmSelecionarVeiculos::limparFiltros()
{
    form->cmbIgnicao->setCurrentIndex(0);
    for (QLineEdit* campo : {form->ledtCliente, form->ledtFrota, form->ledtGrupo, form->ledtModelo, form->ledtPlaca})
        campo->clear();
}

// A kept picker starts clean each time; the buttons work again even after an embark
// whose answer never came.
void frmSelecionarVeiculos::reiniciar()
{
    limparFiltros();
    form->lstwVeiculosSelecionados->clear();
    selecionados.clear();
    carregados.clear();
    habilitarBotoes(true);
    carregarVeiculos();
}

bool frmSelecionarVeiculos::serve(const dadosVeiculo& v) const
{
    const int modelo = v.getVeiEquipModelo();
    const int classe = v.getVeiEquipClasse();
    if (!modelos.isEmpty())
        return modelos.contains(modelo) && CLASSES_MODELOS.contains(classe);
    switch (tipo) {
    case 0:
        return modelo == 0 && classe != 24;
    case 1:
        return QList<int>{1, 8, 13, 18, 15, 22}.contains(modelo) && classe != 107 && classe != 108;
    default:
        return false;
    }
}

void frmSelecionarVeiculos::carregarVeiculos()
{
    form->lstwVeiculos->clear();
    carregados.clear();
    for (const dadosVeiculo& v : conf->getVeiculos()) {
        if (modelos.isEmpty()) {
            SDEBUG(1, "VEICULO PLACA  %s\n", SDEBUG_TXT(v.getVeiplaca()));
            SDEBUG(1, "VEICULO MODELO %d\n", static_cast<int>(v.getVeiEquipModelo()));
            SDEBUG(1, "VEICULO MEQUIP %d\n", static_cast<int>(tipo));
        }
        if (!serve(v))
            continue;
        if (mascaraSerial != 0) {
            const auto temSerial = [&v](int codigo) { return v.getVeiserial0() == codigo || v.getVeiserial1() == codigo; };
            const bool passa = ((mascaraSerial & 1) && temSerial(238)) || ((mascaraSerial & 2) && temSerial(235))
                               || ((mascaraSerial & 4) && temSerial(224));
            if (!passa)
                continue;
        }
        carregados.append(v);
    }
    for (const dadosVeiculo& v : carregados)
        adicionarItem(form->lstwVeiculos, v);
}

void frmSelecionarVeiculos::adicionarItem(QListWidget* lista, const dadosVeiculo& v)
{
    auto* item = new QListWidgetItem(v.getVeiplaca() + QStringLiteral(" - ") + v.getVeimodelo_marca()
                                     + QStringLiteral(" - ") + v.getVeigrupo());
    item->setData(Qt::UserRole, v.getVeioid());
    lista->addItem(item);
}

void frmSelecionarVeiculos::habilitarBotoes(bool habilitar)
{
    form->btnEmbarcar->setEnabled(habilitar);
    form->btnDesembarcar->setEnabled(habilitar);
}

void frmSelecionarVeiculos::modoSelecao()
{
    form->labelIgnicao->hide();
    form->cmbIgnicao->hide();
    form->gridLayout->removeWidget(form->labelIgnicao);
    form->gridLayout->removeWidget(form->cmbIgnicao);
    form->gridLayout->removeWidget(form->labelModelo);
    form->gridLayout->removeWidget(form->ledtModelo);
    form->gridLayout->addWidget(form->labelModelo, 0, 2);
    form->gridLayout->addWidget(form->ledtModelo, 0, 3);
    form->btnCancelar->setText(tr("Fechar"));
}

void frmSelecionarVeiculos::setValidadorFiltros(int tamanhoMaximo, const QString& padrao)
{
    for (QLineEdit* campo : {form->ledtPlaca, form->ledtModelo, form->ledtGrupo, form->ledtFrota, form->ledtCliente}) {
        campo->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), this));
        campo->setMaxLength(tamanhoMaximo);
    }
}

void frmSelecionarVeiculos::on_btnFiltrar_clicked()
{
    const QString placa = form->ledtPlaca->text().simplified();
    const QString cliente = form->ledtCliente->text().simplified();
    const QString frota = form->ledtFrota->text().simplified();
    const QString grupo = form->ledtGrupo->text().simplified();
    const QString modelo = form->ledtModelo->text().simplified();
    const int ignicao = form->cmbIgnicao->currentIndex();
    form->lstwVeiculos->clear();
    for (const dadosVeiculo& v : carregados) {
        if (rejeita(v.getVeiplaca(), placa) || rejeita(v.getVeifrota(), frota) || rejeita(v.getVeigrupo(), grupo)
            || rejeita(v.getVeimodelo_marca(), modelo))
            continue;
        if (ignicao != 0) {
            // A vehicle without a cached position counts as ignition off.
            const int ligada = conf->getVeiculo_posicao(v.getVeioid()).getVeipignicao();
            if ((ignicao == 1 && ligada == 0) || (ignicao == 2 && ligada == 1))
                continue;
        }
        if (!cliente.isEmpty() && rejeita(conf->getCliente(v.getVeiclioid()).getClinome(), cliente))
            continue;
        adicionarItem(form->lstwVeiculos, v);
    }
}

void frmSelecionarVeiculos::on_btnLimpar_clicked()
{
    limparFiltros();
    carregarVeiculos();
}

void frmSelecionarVeiculos::on_btnSelecionar_clicked()
{
    for (QListWidgetItem* item : form->lstwVeiculos->selectedItems()) {
        form->lstwVeiculos->takeItem(form->lstwVeiculos->row(item));
        const uint32_t id = item->data(Qt::UserRole).toUInt();
        if (selecionados.contains(id)) {
            delete item;
            continue;
        }
        item->setSelected(false);
        form->lstwVeiculosSelecionados->addItem(item);
        selecionados.append(id);
    }
}

void frmSelecionarVeiculos::on_btnDeselecionar_clicked()
{
    for (QListWidgetItem* item : form->lstwVeiculosSelecionados->selectedItems()) {
        form->lstwVeiculosSelecionados->takeItem(form->lstwVeiculosSelecionados->row(item));
        const uint32_t id = item->data(Qt::UserRole).toUInt();
        selecionados.removeAll(id);
        bool listado = false;
        for (int i = 0; i < form->lstwVeiculos->count() && !listado; ++i)
            listado = form->lstwVeiculos->item(i)->data(Qt::UserRole).toUInt() == id;
        if (listado) {
            delete item;
            continue;
        }
        item->setSelected(false);
        form->lstwVeiculos->addItem(item);
    }
}

bool frmSelecionarVeiculos::confirmar(const QString& vazio, const QString& pergunta)
{
    if (form->lstwVeiculosSelecionados->count() == 0) {
        QMessageBox::information(this, windowTitle(), vazio, QMessageBox::Ok);
        return false;
    }
    const QString texto =
        tr("O comando para embarque expira após o prazo configurado no sistema (caminho: ") + QStringLiteral("<img src=\"")
        + iconeConfiguracao() + QStringLiteral("\" alt=\"icone\">")
        + tr(" Configurar sistema > Comandos). <br>Caso não seja executado pelo veículo dentro deste prazo, o reenvio é "
             "necessário.<br><br>")
        + pergunta;
    QMessageBox caixa(QMessageBox::Question, windowTitle(), texto, QMessageBox::NoButton, this);
    caixa.setTextFormat(Qt::RichText);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

void frmSelecionarVeiculos::on_btnEmbarcar_clicked()
{
    const QString vazio = tr("Pelo menos um veículo deve ser selecionado para a embarque!");
    if (form->lstwVeiculosSelecionados->count() == 0) {
        QMessageBox::information(this, windowTitle(), vazio, QMessageBox::Ok);
        return;
    }
    // The owner's record is taken before the question, named by it and handed over after it.
    uint32_t id = 0;
    QString nome;
    if (registro && !registro(&id, &nome))
        return;
    const QString pergunta =
        registro ? tr("Tem certeza que deseja embarcar %1 \"%2\" para os veículos selecionados?")
                       .arg(objeto.toHtmlEscaped(), nome.toHtmlEscaped())
                 : tr("Tem certeza que deseja embarcar %1 para os veículos selecionados?").arg(objeto.toHtmlEscaped());
    if (!confirmar(vazio, pergunta))
        return;
    registroConfirmado = id;
    habilitarBotoes(false);
    emit embarcar();
}

void frmSelecionarVeiculos::on_btnDesembarcar_clicked()
{
    if (!confirmar(tr("Pelo menos um veículo deve ser selecionado para a desembarque!"),
                   tr("Tem certeza que deseja desembarcar %1 para os veículos selecionados?")
                       .arg(objeto.toHtmlEscaped())))
        return;
    emit desembarcar();
}

#include "onboardareas/frmcadsequenciapontos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/dadosveiculo.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "widgets/perguntasimnao.h"

namespace {

constexpr uint64_t PERMISSAO_SEQUENCIA_PONTOS = uint64_t(1) << 25;
// Point layouts, whose deletes the layout register registers.
const char* const TIPO_LAYOUT = "layoutPontos";

} // namespace

frmCadSequenciaPontos::EscolhaArquivo frmCadSequenciaPontos::escolherArquivo =
    [](QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) {
        return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
    };

frmCadSequenciaPontos::frmCadSequenciaPontos(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    limpar();
    if (conf)
        // A layout deleted at the service is offered no more.
        connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
            if (tipo != QLatin1String(TIPO_LAYOUT))
                return;
            for (int i = cmbLayoutPontos->count() - 1; i > 0; --i)
                if (cmbLayoutPontos->itemData(i).toUInt() == id) {
                    // Not another layout in its place: the choice goes back to none.
                    if (cmbLayoutPontos->currentIndex() == i)
                        cmbLayoutPontos->setCurrentIndex(0);
                    cmbLayoutPontos->removeItem(i);
                }
        });
}

frmCadSequenciaPontos::~frmCadSequenciaPontos()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadSequenciaPontos::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    ledtArquivo->clear();
    byteArrayArquivo.clear();
    carregarCombos();
    cmbLayoutPontos->setCurrentIndex(0);
    cmbVeiculoEmbarcar->setCurrentIndex(0);
    on_chbSomenteUpload_clicked(false);
}

void frmCadSequenciaPontos::carregarCombos()
{
    QList<dadosVeiculo> veiculos = conf->getVeiculosKx71();
    veiculos += conf->getVeiculosVorMDT();
    cmbVeiculoEmbarcar->clear();
    cmbVeiculoEmbarcar->addItem(tr("Selecione..."), QVariant());
    for (const dadosVeiculo& v : veiculos)
        cmbVeiculoEmbarcar->addItem(v.getPlaca(), v.getVeioid());
    cmbLayoutPontos->clear();
    cmbLayoutPontos->addItem(tr("Selecione..."), QVariant());
    emit getLayoutsGrupoPonto(this);
}

void frmCadSequenciaPontos::show()
{
    SDEBUG(1, " %s\n", "show()");
    if (!(conf->permissaoVisualizacao & PERMISSAO_SEQUENCIA_PONTOS)) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    limpar();
    QDialog::show();
}

// answers
void frmCadSequenciaPontos::getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds)
{
    SDEBUG(1, " %s\n", "getLayoutsGrupoPontoOk()");
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    // The answer replaces the layouts listed; the one chosen stays chosen.
    const QVariant escolhido = cmbLayoutPontos->currentIndex() > 0 ? cmbLayoutPontos->currentData() : QVariant();
    const QSignalBlocker bloqueio(cmbLayoutPontos);
    while (cmbLayoutPontos->count() > 1)
        cmbLayoutPontos->removeItem(cmbLayoutPontos->count() - 1);
    for (int i = 0; i < stlNomes.size() && i < lstIds.size(); ++i)
        cmbLayoutPontos->addItem(stlNomes.at(i), lstIds.at(i));
    const int linha = escolhido.isValid() ? cmbLayoutPontos->findData(escolhido) : -1;
    cmbLayoutPontos->setCurrentIndex(qMax(0, linha));
}

void frmCadSequenciaPontos::embarcarSequenciaPontosYmrOk(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "embarcarSequenciaPontosYmrOk()");
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    // After the answer's receive pass, so the connection keeps reading while it is open.
    const QString texto = tr("Sequência de pontos de referência embarcado com sucesso!");
    filaCaixas::depois(this, [this, texto] { QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok); });
}

void frmCadSequenciaPontos::on_tbtnArquivo_clicked()
{
    SDEBUG(1, " %s\n", "on_tbtnArquivo_clicked()");
    const QString caminho = escolherArquivo(this, tr("Escolha o arquivo"), QCoreApplication::applicationDirPath(),
                                            tr("Texto CSV (*.csv)"));
    if (caminho.isEmpty() || !QFile::exists(caminho))
        return;
    QFile arquivo(caminho);
    arquivo.open(QIODevice::ReadOnly);
    byteArrayArquivo.clear();
    ledtArquivo->clear();
    const qint64 tamanho = arquivo.size();
    if (tamanho == 0) {
        QMessageBox::critical(this, windowTitle(), tr("O arquivo selecionado é vazio!"), QMessageBox::Ok);
    } else if (tamanho > TAMANHO_MAXIMO) {
        QMessageBox::critical(this, windowTitle(),
                              tr("O arquivo selecionado excede o tamanho máximo de ") + QLatin1Char('"')
                                  + QString::number(TAMANHO_MAXIMO) + QLatin1Char('"') + tr(" bytes!"),
                              QMessageBox::Ok);
    } else {
        byteArrayArquivo = arquivo.readAll();
        ledtArquivo->setText(caminho);
    }
    arquivo.close();
}

void frmCadSequenciaPontos::on_chbSomenteUpload_clicked(bool checked)
{
    SDEBUG(1, " %s\n", "on_chbSomenteUpload_clicked()");
    chbSomenteUpload->setChecked(checked);
    label->setVisible(!checked);
    if (checked) {
        cmbLayoutPontos->setCurrentIndex(0);
        cmbVeiculoEmbarcar->setCurrentIndex(0);
        btnEmbarcar->setText(tr("&Upload"));
    } else {
        btnEmbarcar->setText(tr("&Embarcar"));
    }
    cmbLayoutPontos->setEnabled(!checked);
    cmbVeiculoEmbarcar->setEnabled(!checked);
}

void frmCadSequenciaPontos::on_btnEmbarcar_clicked()
{
    SDEBUG(1, " %s\n", "on_btnEmbarcar_clicked()");
    const uint32_t veioid = cmbVeiculoEmbarcar->currentIndex() > 0 ? cmbVeiculoEmbarcar->currentData().toUInt() : 0;
    const dadosVeiculo veiculo = conf->getVeiculo(veioid);
    if ((cmbVeiculoEmbarcar->currentIndex() == 0 && cmbVeiculoEmbarcar->isEnabled())
        || ledtArquivo->text().simplified().isEmpty() || byteArrayArquivo.isEmpty()) {
        QMessageBox::information(
            this, windowTitle(),
            tr("Você deve selecionar um arquivo e um veí\u00ad" "culo para embarcar a sequência de pontos!"),
            QMessageBox::Ok);
        return;
    }
    QString pergunta;
    const int modelo = veiculo.getEquipModelo();
    if (!cmbVeiculoEmbarcar->isEnabled())
        pergunta = tr("Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?");
    else if (modelo == 15 || modelo == 18)
        pergunta = tr("Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.\nATENÇÃO: "
                      "Para o veí\u00ad" "culo ")
                   + cmbVeiculoEmbarcar->currentText()
                   + tr(" NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o "
                        "embarque deve ser utilizado o menu \"Layout de Pontos\" ");
    else
        pergunta = tr("Tem certeza que deseja embarcar os pontos de referência do arquivo no veí\u00ad" "culo  ")
                   + cmbVeiculoEmbarcar->currentText() + QStringLiteral("?");
    // Taken before the question: a layout answer may fill the box anew while it is open.
    const uint32_t layout = cmbLayoutPontos->currentIndex() > 0 ? cmbLayoutPontos->currentData().toUInt() : 0;
    if (!perguntarSimNao(this, windowTitle(), pergunta, tr("&Sim"), tr("&Não")))
        return;
    emit embarcarSequenciaPontosYmr(this, veioid, byteArrayArquivo, layout);
    limpar();
}

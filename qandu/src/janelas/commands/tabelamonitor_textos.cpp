// Command slots of the monitor table that ask for a text, a choice or a point before
// sending: keypad and Kx71 free text, the six information texts, camera images, Ymr
// audio messages, a reference point at the vehicle and the route of a vehicle in operation.
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "geo/frmpontoreferencia.h"
#include "map/dialogoretangulo.h"
#include "commands/botoesdialogo.h"
#include "monitor/tabelamonitor.h"
#include "reports/frmtextolivrekx71.h"

namespace {

// Command rights of these slots.
constexpr int COM_TEXTO_LIVRE = 5;
constexpr int COM_AUDIO_YMR = 20;
// View right of saving a reference point.
constexpr int VIS_PONTO_REFERENCIA = 6;

// Device codes on a serial port.
constexpr uint8_t SERIAL_KX61 = 235;
constexpr uint8_t SERIAL_KX71_CURTO = 202;

// Camera number that asks every camera.
constexpr uint8_t TODAS_CAMERAS = 5;

bool temSerial(const dadosVeiculo& v, uint8_t codigo)
{
    return v.getVeiserial0() == codigo || v.getVeiserial1() == codigo;
}

struct TipoInformacao
{
    const char* titulo;
    int coluna;
};

const TipoInformacao TIPOS_INFORMACAO[] = {
    {QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir nota 1"), tabelaMonitor::COL_NOTA1},
    {QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir nota 2"), tabelaMonitor::COL_NOTA2},
    {QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir descrição 1"), tabelaMonitor::COL_DESCR1},
    {QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir descrição 2"), tabelaMonitor::COL_DESCR2},
    {QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir frota"), tabelaMonitor::COL_FROTA},
    {QT_TRANSLATE_NOOP("tabelaMonitor", "Inserir grupo"), tabelaMonitor::COL_GRUPO},
};

// The centred button row appended to a column; returns "&Ok".
QPushButton* adicionarLinhaOk(QDialog* janela, QBoxLayout* coluna)
{
    QPushButton* ok = nullptr;
    coluna->addLayout(linhaOkCancelar(janela, &ok));
    return ok;
}

} // namespace

bool tabelaMonitor::escolherItem(const QString& titulo, const QString& rotulo,
                                 const QList<QPair<QString, uint32_t>>& itens, uint32_t* id)
{
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("dlgEscolhaComando"));
    janela.setWindowTitle(titulo);
    auto* coluna = new QVBoxLayout(&janela);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(rotulo, &janela));
    auto* combo = new QComboBox(&janela);
    combo->setObjectName(QStringLiteral("cboItens"));
    for (const auto& item : itens)
        combo->addItem(item.first, item.second);
    linha->addWidget(combo);
    linha->addStretch();
    coluna->addLayout(linha);
    adicionarLinhaOk(&janela, coluna);
    if (janela.exec() != QDialog::Accepted)
        return false;
    *id = combo->currentIndex() < 0 ? 0 : combo->currentData().toUInt();
    return true;
}

void tabelaMonitor::cmdTextoLivreTeclado()
{
    // Limit and target come from one vehicle, fixed now.
    const uint32_t veioid = veiculoComPermissao(COM_TEXTO_LIVRE);
    if (veioid == 0)
        return;
    const bool kx61 = temSerial(conf->getVeiculo(veioid), SERIAL_KX61);
    const int limite = kx61 ? 160 : 125;

    QDialog janela(this);
    janela.setObjectName(QStringLiteral("dlgTextoLivreTeclado"));
    janela.setWindowTitle(tr("Texto Livre"));
    auto* coluna = new QVBoxLayout(&janela);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(tr("Texto"), &janela));
    auto* texto = new QLineEdit(&janela);
    texto->setObjectName(QStringLiteral("ledTextoLivre"));
    texto->setMaxLength(limite);
    texto->setToolTip(kx61 ? tr("Máximo de 160 caracteres") : tr("Máximo de 125 caracteres"));
    texto->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), texto));
    linha->addWidget(texto);
    coluna->addLayout(linha);
    auto* contador = new QLabel(tr("Caracteres: 0"), &janela);
    contador->setObjectName(QStringLiteral("lblContadorTextoLivre"));
    coluna->addWidget(contador);
    QPushButton* ok = adicionarLinhaOk(&janela, coluna);
    connect(texto, &QLineEdit::returnPressed, ok, &QPushButton::click);

    setLabelCaracteres(contador);
    connect(texto, &QLineEdit::textChanged, this, &tabelaMonitor::textoLivreAlterado);
    const bool aceito = janela.exec() == QDialog::Accepted;
    setLabelCaracteres(nullptr);
    if (aceito)
        emit textoLivreTeclado(this, veioid, texto->text());
}

void tabelaMonitor::cmdTextoLivreKx71()
{
    const uint32_t veioid = veiculoComPermissao(COM_TEXTO_LIVRE);
    if (veioid == 0)
        return;
    const int limite = temSerial(conf->getVeiculo(veioid), SERIAL_KX71_CURTO) ? 230 : 900;
    frmTextoLivreKx71 janela(this, limite);
    if (janela.exec() == QDialog::Accepted)
        emit textoLivreTeclado(this, veioid, janela.getTexto());
}

void tabelaMonitor::cmdInserirInformacao(uint8_t tipo)
{
    const uint32_t veiculo = veiculoDoComando();
    if (veiculo == 0)
        return;
    const bool conhecido = tipo < sizeof TIPOS_INFORMACAO / sizeof TIPOS_INFORMACAO[0];
    QString inicial;
    if (conhecido) {
        const int linha = linhaDoVeiculo(veiculo);
        if (const CelulaMonitor* c = linha < 0 ? nullptr : item(linha, TIPOS_INFORMACAO[tipo].coluna))
            inicial = c->text().simplified();
    }

    QDialog janela(this);
    janela.setObjectName(QStringLiteral("dlgInserirInformacao"));
    janela.setMinimumWidth(300);
    if (conhecido)
        janela.setWindowTitle(tr(TIPOS_INFORMACAO[tipo].titulo));
    auto* coluna = new QVBoxLayout(&janela);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(tr("Texto: "), &janela));
    auto* texto = new QLineEdit(&janela);
    texto->setObjectName(QStringLiteral("ledInformacao"));
    texto->setMaxLength(500);
    texto->setToolTip(tr("Máximo de 500 caracteres"));
    texto->setText(inicial);
    linha->addWidget(texto);
    coluna->addLayout(linha);
    QPushButton* ok = adicionarLinhaOk(&janela, coluna);
    connect(texto, &QLineEdit::returnPressed, ok, &QPushButton::click);
    if (janela.exec() != QDialog::Accepted)
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit inserirInformacao(this, veioid, tipo, texto->text().trimmed());
}

void tabelaMonitor::cmdInserirNota1() { cmdInserirInformacao(0); }
void tabelaMonitor::cmdInserirNota2() { cmdInserirInformacao(1); }
void tabelaMonitor::cmdInserirDescr1() { cmdInserirInformacao(2); }
void tabelaMonitor::cmdInserirDescr2() { cmdInserirInformacao(3); }
void tabelaMonitor::cmdInserirFrota() { cmdInserirInformacao(4); }
void tabelaMonitor::cmdInserirGrupo() { cmdInserirInformacao(5); }

void tabelaMonitor::comandoImagem(const QString& titulo, uint8_t envioImediato)
{
    if (veiculoDoComando() == 0)
        return;
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("dlgImagem"));
    janela.setWindowTitle(titulo);
    janela.setToolTip(tr("Selecione a câmera desejada!"));
    auto* linha = new QHBoxLayout(&janela);
    linha->addWidget(new QLabel(tr("Câmeras:"), &janela));
    auto* cameras = new QComboBox(&janela);
    cameras->setObjectName(QStringLiteral("cboCameras"));
    cameras->addItems(
        {tr("Todas as câmeras"), tr("Câmera 1"), tr("Câmera 2"), tr("Câmera 3"), tr("Câmera 4")});
    cameras->setCurrentIndex(0);
    linha->addWidget(cameras);
    adicionarOkCancelar(&janela, linha);
    if (janela.exec() != QDialog::Accepted)
        return;
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    const int indice = cameras->currentIndex();
    const uint8_t camera = indice >= 1 && indice <= 4 ? uint8_t(indice) : TODAS_CAMERAS;
    emit requisitarImagem(this, veioid, 0, 1, 1, 1, camera, envioImediato);
}

void tabelaMonitor::cmdRequisitarImagem() { comandoImagem(tr("Requisitar Imagem (GPRS)"), 1); }
void tabelaMonitor::cmdGravarImagem() { comandoImagem(tr("Gravar Imagem (Módulo)"), 0); }

void tabelaMonitor::cmdDisparoAudioYmr()
{
    if (veiculoComPermissao(COM_AUDIO_YMR) == 0)
        return;
    QList<QPair<QString, uint32_t>> audios;
    for (const QStringList& a : conf->getAudioYmr())
        audios.append({conf->traduzir(a.value(1)), a.value(0).toUInt()});
    uint32_t mesgoid = 0;
    if (!escolherItem(tr("Disparo de áudio Ymr"), tr("áudio"), audios, &mesgoid))
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit disparoAudioYmr(this, veioid, uint16_t(mesgoid));
}

void tabelaMonitor::cmdCriarPontoReferencia()
{
    if (!conf || !permissoes::permitir(conf->permissaoVisualizacao, VIS_PONTO_REFERENCIA))
        return;
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);

    frmPontoReferencia janela(this, conf);
    janela.limpar();
    janela.adicionarItemAcao(QString());
    QString g, m, s;
    grausParaTextos(posicao.getVeiplatitude(), &g, &m, &s);
    janela.setLatCentralGrau(g);
    janela.setLatCentralMinuto(m);
    janela.setLatCentralSegundo(s);
    grausParaTextos(posicao.getVeiplongitude(), &g, &m, &s);
    janela.setLongCentralGrau(g);
    janela.setLongCentralMinuto(m);
    janela.setLongCentralSegundo(s);
    if (janela.exec() != QDialog::Accepted)
        return;
    emit inserirPontoReferencia(this, janela.getNome(), janela.getDescricao(), janela.getLatSupEsq(),
                                janela.getLongSupEsq(), janela.getLatInfDir(), janela.getLongInfDir(), janela.acao,
                                janela.isEmbarcavel() ? 1 : 0);
}

void tabelaMonitor::cmdTrocarRotaVeiculoOperacao()
{
    if (!conf || veiculoDoComando() == 0)
        return;
    QList<QPair<QString, uint32_t>> rotas;
    const QList<QStringList> linhas = conf->getRotas();
    for (int i = 1; i < linhas.size(); ++i)
        rotas.append({linhas.at(i).value(1), linhas.at(i).value(0).toUInt()});
    uint32_t rotoid = 0;
    if (!escolherItem(tr("Trocar rota de veículo em operação"), tr("Rota:"), rotas, &rotoid))
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit trocarRotaVeiculoOperacao(this, veioid, rotoid);
}

// Image report: opening, search, reading of the list and the answers of the service.
#include "reports/frmrelatorioimagens.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDomDocument>
#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/dadospontoreferencia.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "widgets/sinformacoesimagens.h"

namespace {
const char* const FORMATO_TELA = "dd/MM/yyyy hh:mm:ss";
const char* const FORMATO_SERVICO = "yyyy-MM-dd hh:mm:ss";
constexpr int QTDE_MAXIMA_CAIXA = 60;
constexpr int QTDE_MAXIMA_BUSCA = 90;
} // namespace

frmRelatorioImagens::frmRelatorioImagens(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), detalheImagem(conf, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    desabilitarFiltros();
    tblwArquivos->setColumnWidth(0, 155);
    tblwArquivos->setColumnWidth(1, 25);
    tblwArquivos->setColumnWidth(2, 200);
    tblwArquivos->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblwArquivos->setSelectionMode(QAbstractItemView::SingleSelection);
    tblwArquivos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spbQtde->setMinimum(1);
    spbQtde->setMaximum(QTDE_MAXIMA_CAIXA);
    connect(this, &QDialog::rejected, this, &frmRelatorioImagens::limparLista);
    connect(this, &frmRelatorioImagens::signalCellClicked, this, &frmRelatorioImagens::tblwArquivos_clicked);
}

frmRelatorioImagens::~frmRelatorioImagens()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRelatorioImagens::setInformacoes(uint32_t id)
{
    SDEBUG(1, " %s%u\n", " > setInformacoes() ", id);
    if (id != veioid)
        esquecerVeiculo();
    veioid = id;
    veiculo = conf->getVeiculo(id);
    setWindowTitle(tr("Relatório de imagens - ") + veiculo.getVeiplaca());
}

void frmRelatorioImagens::show()
{
    SDEBUG(1, " %s\n", " > show()");
    tblwArquivos->setRowCount(0);
    limparLista();
    tedtInformacao->clear();
    lblImagem->clear();
    btnAnterior->setEnabled(false);
    btnPosterior->setEnabled(false);
    btnSalvarRecuperar->setEnabled(false);
    dtedtInicio->setDateTime(QDateTime::currentDateTime());
    dtedtFim->setDateTime(QDateTime::currentDateTime());
    QDialog::show();
}

void frmRelatorioImagens::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    close();
    tedtInformacao->clear();
    lblImagem->clear();
    btnAnterior->setEnabled(false);
    btnPosterior->setEnabled(false);
    btnSalvarRecuperar->setEnabled(false);
    // The lists only refer to the records; the window owns them.
    qDeleteAll(listaCompleta);
    esquecerVeiculo();
}

void frmRelatorioImagens::limparLista()
{
    listaAtual.clear();
}

void frmRelatorioImagens::esquecerVeiculo()
{
    // The records stay the window's until it goes; no list refers to them any more.
    detalheImagem.esquecer();
    tblwArquivos->setRowCount(0);
    listaAtual.clear();
    listaFiltro.clear();
    listaCompleta.clear();
    filtrado = 0;
    qtdeRegistros = 0;
    for (QCheckBox* c : {chkCam1, chkCam2, chkCam3, chkCam4, chkCam5, chkComImagem, chkSemImagem}) {
        c->setChecked(false);
        c->setEnabled(true);
    }
    desabilitarFiltros();
}

bool frmRelatorioImagens::ehMeu(uint16_t nrTicket)
{
    return conf->getComando(nrTicket).solicitante == this;
}

bool frmRelatorioImagens::doVeiculoMostrado(uint16_t nrTicket)
{
    const stComando pedido = conf->getComando(nrTicket);
    return pedido.solicitante == this && pedido.dados.toUInt() == veioid;
}

uint32_t frmRelatorioImagens::imagemMostrada() const
{
    const int linha = tblwArquivos->currentRow();
    return linha >= 0 && linha < listaAtual.size() ? listaAtual.at(linha)->getIdImagem() : 0;
}

void frmRelatorioImagens::pedirImagem(uint32_t idImagem)
{
    detalheImagem.pedir(idImagem, [this, idImagem] { emit getUltimaImagem(this, veioid, idImagem); });
}

bool frmRelatorioImagens::confirmar(const QString& titulo, const QString& texto)
{
    QMessageBox pergunta(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, this);
    QPushButton* sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.setEscapeButton(nao);
    pergunta.exec();
    return pergunta.clickedButton() == sim;
}

void frmRelatorioImagens::on_btnBuscar_clicked()
{
    SDEBUG(1, " %s\n", " > on_btnBuscar_clicked()");
    const QDateTime inicio = dtedtInicio->dateTime();
    const QDateTime fim = dtedtFim->dateTime();
    if (fim <= inicio) {
        QMessageBox::information(this, tr("Erro de preenchimento"),
                                 tr("A data final não pode ser menor ou igual a inicial.\nTente novamente!"));
        return;
    }
    const int qtde = spbQtde->value();
    if (qtde < 1) {
        QMessageBox::information(this, tr("Erro de preenchimento"),
                                 tr("A quantidade de imagens tem que ser de no mí\u00adnimo 1.\nTente novamente!"));
        return;
    }
    if (qtde > QTDE_MAXIMA_BUSCA) {
        QMessageBox::information(this, tr("Erro de preenchimento"),
                                 tr("A quantidade de imagens pode ser no máximo 90.\nTente novamente!"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja efetuar esta busca\nData Inicio: ")
                             + inicio.toString(QLatin1String(FORMATO_TELA)) + tr("\nData Final: ")
                             + fim.toString(QLatin1String(FORMATO_TELA)) + tr("\nQuantidade: ") + spbQtde->text();
    if (!confirmar(tr("Busca de Imagens"), pergunta))
        return;
    const QString dataInicial = inicio.toString(QLatin1String(FORMATO_SERVICO));
    const QString dataFinal = fim.toString(QLatin1String(FORMATO_SERVICO));
    listaAtual.clear();
    listaFiltro.clear();
    filtrado = 0;
    desabilitarFiltros();
    tblwArquivos->setRowCount(0);
    lblImagem->clear();
    tedtInformacao->clear();
    btnAnterior->setEnabled(false);
    btnPosterior->setEnabled(false);
    btnSalvarRecuperar->setEnabled(false);
    emit getListaPosImagem(this, veioid, dataInicial, dataFinal, uint32_t(qtde));
}

void frmRelatorioImagens::getListaPosImagemOk(uint16_t nrTicket, QString xml)
{
    // A list asked before the window moved on to another vehicle is not this one's.
    if (!doVeiculoMostrado(nrTicket))
        return;
    parser(xml);
}

void frmRelatorioImagens::parser(QString xml)
{
    SDEBUG(1, " %s\n", " > parser()");
    const int inicio = xml.indexOf(QLatin1Char('<'));
    if (inicio > 0)
        xml = xml.mid(inicio);
    if (xml.isEmpty()) {
        SDEBUG(1, " %s\n", "retorno vazio!");
        return;
    }
    QDomDocument documento;
    if (!documento.setContent(xml))
        SDEBUG(1, " %s\n", "Erro de parser no xml");
    // The rows and the records behind them change together.
    tblwArquivos->setRowCount(0);
    listaAtual.clear();
    const QDomElement raiz = documento.documentElement();
    qtdeRegistros = raiz.firstChildElement().attribute(QStringLiteral("val")).toInt();
    if (qtdeRegistros == 0) {
        informarDepois(tr("Resposta da busca"), tr("Não há registros no período pesquisado.\nTente novamente!"));
    } else {
        QDomElement linha = raiz.firstChildElement(QStringLiteral("linha"));
        if (linha.isNull()) {
            SDEBUG(1, " %s\n", "Erro no comando XML");
            return;
        }
        for (; !linha.isNull(); linha = linha.nextSiblingElement(QStringLiteral("linha"))) {
            SInformacoesImagens* registro = lerLinha(linha);
            listaAtual.append(registro);
            adicionarLinha(registro);
        }
    }
    if (qtdeRegistros > 0) {
        tblwArquivos->setCurrentCell(0, 0);
        emit signalCellClicked(0, 0);
        btnSalvarRecuperar->setEnabled(true);
        habilitarFiltros();
    }
    listaCompleta = listaAtual;
}

void frmRelatorioImagens::on_tblwArquivos_currentCellChanged(int currentRow, int currentColumn, int, int)
{
    if (currentRow >= 0 && currentRow < tblwArquivos->rowCount())
        tblwArquivos_clicked(currentRow, currentColumn);
}

void frmRelatorioImagens::on_btnAnterior_clicked()
{
    tblwArquivos->setCurrentCell(tblwArquivos->currentRow() - 1, 0);
}

void frmRelatorioImagens::on_btnPosterior_clicked()
{
    tblwArquivos->setCurrentCell(tblwArquivos->currentRow() + 1, 0);
}

void frmRelatorioImagens::tblwArquivos_clicked(int row, int column)
{
    Q_UNUSED(column);
    SDEBUG(1, " %s%d\n", " > tblwArquivos_clicked() ", row);
    btnPosterior->setEnabled(row < tblwArquivos->rowCount() - 1);
    btnAnterior->setEnabled(row >= 1);
    // Rows are refilled before the list that backs them while a filter is applied.
    if (row < 0 || row >= listaAtual.size())
        return;
    const SInformacoesImagens* registro = listaAtual.at(row);
    const QStringList dados = registro->getDados();
    const uint32_t poreoid = dados.value(5).toUInt();
    if (conf->nomesPontosReferencia.contains(poreoid)) {
        montarHtml(registro->getEntradas(), registro->getSaidas(), dados,
                   textoReferencia(dados, conf->nomesPontosReferencia.value(poreoid)));
    } else {
        // The panel is built when the point's name comes; nothing of another row stays.
        htmlPainel.clear();
        tedtInformacao->clear();
        indicePontoReferencia = uint16_t(row);
        emit getPontoReferencia(this, poreoid);
    }
    // The picture is the row's own whatever its point: none while it is fetched.
    if (registro->getImagemOk() == 1) {
        if (registro->getCarregada() == 1) {
            lblImagem->setPixmap(registro->getImagem());
        } else {
            lblImagem->clear();
            pedirImagem(registro->getIdImagem());
        }
        btnSalvarRecuperar->setIcon(QIcon(QStringLiteral(":/main/imagens/salvar.png")));
        btnSalvarRecuperar->setText(tr("&Salvar"));
    } else {
        detalheImagem.esquecer();
        mostrarIndisponivel();
    }
}

void frmRelatorioImagens::mostrarIndisponivel()
{
    lblImagem->clear();
    lblImagem->setText(QStringLiteral("\t") + tr("Imagem não disponí\u00advel no servidor!") + QStringLiteral("\n\t")
                       + tr("Para ter acesso à imagem, clique no botão ") + QStringLiteral("\"")
                       + tr("Requisitar Imagem") + QStringLiteral("\"!"));
    btnSalvarRecuperar->setIcon(QIcon());
    btnSalvarRecuperar->setText(tr("Requisitar Imagem"));
}

void frmRelatorioImagens::getPontoReferenciaOk(uint16_t nrTicket, QString porenome)
{
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != this)
        return;
    const uint32_t poreoid = pedido.dados.toUInt();
    conf->insPontoReferencia(dadosPontoReferencia(poreoid, 0, porenome, QString(), 0.0, 0.0, 0.0, 0.0, QString(), 0,
                                                  QString(), 0));
    if (!conf->nomesPontosReferencia.contains(poreoid))
        conf->nomesPontosReferencia.insert(poreoid, porenome);
    // The panel is the current row's: another row chosen meanwhile, or the list replaced,
    // filtered or emptied while the name was asked for, keeps what it shows.
    if (tblwArquivos->currentRow() != indicePontoReferencia || indicePontoReferencia >= listaAtual.size())
        return;
    const SInformacoesImagens* registro = listaAtual.at(indicePontoReferencia);
    if (registro->getDados().value(5).toUInt() != poreoid)
        return;
    montarHtml(registro->getEntradas(), registro->getSaidas(), registro->getDados(),
               textoReferencia(registro->getDados(), porenome));
}

void frmRelatorioImagens::getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg)
{
    if (!ehMeu(nrTicket)) {
        SDEBUG(1, " %s\n", "solicitante != Relatorio de imagens");
        return;
    }
    // Records are matched by date: another vehicle's picture never reaches them.
    if (!doVeiculoMostrado(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    for (SInformacoesImagens* registro : qAsConst(listaAtual)) {
        if (registro->getData() == data) {
            registro->setImagem(pixImg);
            registro->setCarregada(1);
        }
    }
    // The picture shows only under the row it was asked for; another row's comes to its
    // record alone.
    if (detalheImagem.resposta(nrTicket, imagemMostrada()))
        lblImagem->setPixmap(pixImg);
}

void frmRelatorioImagens::requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem)
{
    if (!ehMeu(nrTicket))
        return;
    const QString titulo = tr("Resposta da requisição");
    switch (resposta) {
    case 0:
        informarDepois(titulo, tr("A imagem foi pedida, mas ainda não está disponí\u00advel no servidor."));
        break;
    case 1:
        // Taken from the vehicle shown when asked: after a switch its image is not this list's.
        if (!doVeiculoMostrado(nrTicket))
            break;
        // The image of another row than the current one only fills its record.
        if (idImagem == imagemMostrada())
            pedirImagem(idImagem);
        else
            emit getUltimaImagem(this, veioid, idImagem);
        break;
    case 2:
        informarDepois(titulo, tr("Imagem requisitada!"));
        break;
    default:
        informarDepois(titulo, tr("Resposta desconhecida. Tente novamente!"));
        break;
    }
}

// After the answer's receive pass, so the connection keeps reading while it is open.
void frmRelatorioImagens::informarDepois(const QString& titulo, const QString& texto)
{
    filaCaixas::depois(this, [this, titulo, texto] { QMessageBox::information(this, titulo, texto); });
}

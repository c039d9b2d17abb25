#ifndef SFRAMEEVENTO_H
#define SFRAMEEVENTO_H

#include <QFrame>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/registros.h"
#include "platform/winhttphelper.h"

class QHBoxLayout;
class QPushButton;
class QShowEvent;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class cliConf;

// Panel of the open occurrences of one vehicle: alerts (kind 2), free texts (kind 0)
// or macros (kind 3), as a tree of rule groups and occurrence rows.
class sFrameEvento : public QFrame
{
    Q_OBJECT

public:
    enum Tipo { TEXTO_LIVRE = 0, ALERTA = 2, MACRO = 3 };
    // Status bytes of the occurrence-status request.
    static constexpr uint8_t STATUS_VISUALIZADO = 73;   // 'I'
    static constexpr uint8_t STATUS_CONCLUIDO = 79;     // 'O'
    // A token wait older than this no longer holds back a new request.
    static constexpr int64_t ESPERA_TOKEN_MAXIMA_MS = 60000;

    sFrameEvento(QWidget* parent, int tipo, cliConf* conf);
    ~sFrameEvento() override;

    int getTipo() const { return tipo; }
    QString getTitulo() const { return titulo; }
    int getTotalOcorrencias() const { return totalOcorrencias; }
    QTreeWidget* arvore() const { return treeEvento; }
    QTreeWidgetItem* raiz() const { return itemRaiz; }
    QPushButton* botaoConcluir() const { return btnConcluir; }
    QPushButton* botaoConcluirTodos() const { return btnConcluirTodos; }
    QPushButton* botaoConcluirTodosAutenticado() const { return btnConcluirTodosAutenticado; }
    QPushButton* botaoCriarPontoReferencia() const { return btnCriarPontoReferencia; }
    QStringList getDiretoriosTemporarios() const { return diretoriosTemporarios; }
    QStringList getPaginasVideo() const { return paginasVideo; }
    bool getAguardandoToken() const { return aguardandoToken; }
    QString getLinkVideoPendente() const { return linkVideoPendente; }

    void confirmarVisualizacao(dadosOcorrencia& oco);
    void verMacroZolb(dadosOcorrencia& oco);
    void verMensagemLivre(dadosOcorrencia& oco);
    // True when the page was asked for; abrirPaginaVideo takes it when it comes.
    bool abrirVideoEvento(const QString& link);
    void abrirPaginaVideo(const WinHttpHelper::Resultado& resposta);
    bool iniciarNavegador(const QString& programa, const QStringList& argumentos);

public slots:
    void inserirOcorrencia(const dadosOcorrencia& oco);
    void btnConcluir_clicked();
    void limpar();

signals:
    void concluirOcorrencia(dadosOcorrencia& oco);
    void requestMorePending();
    void concluirTodasOcorrencias(dadosOcorrencia& oco);
    void atualizarOcorrenciaStatus(dadosOcorrencia& oco, uint8_t status);
    void inserirPontoReferenciaEvento(uint64_t ocooid, QString porenome, uint32_t porealtura,
                                      uint32_t porelargura);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void concluirTodasOcorrencias();
    void concluirTodasOcorrenciasAutenticado();
    void criarPontoReferencia();
    void treeEvento_itemDoubleClicked(QTreeWidgetItem* item, int coluna);
    void onVideoTokenAtualizado();

private:
    void removerDiretoriosTemporarios();
    bool operadorAdministrador() const;
    QString descricao(const QString& texto, bool acao = false, bool inibicao = false) const;
    QString textoTotal(int total) const;
    void posicionar(QTreeWidgetItem* pai, QTreeWidgetItem* filho, bool grupo);
    void ajustarColunas();
    void avisoVideo(const QString& detalhe);
    void videoCelulaClicada(QTreeWidgetItem* item, int coluna);

    QTreeWidgetItem* itemRaiz = nullptr;
    int totalOcorrencias = 0;
    QString classe;
    QString titulo;
    int tipo = 0;
    cliConf* conf = nullptr;
    QHBoxLayout* layoutPrincipal = nullptr;
    QPushButton* btnConcluir = nullptr;
    QTreeWidget* treeEvento = nullptr;
    QVBoxLayout* layoutBotoes = nullptr;
    QPushButton* btnConcluirTodos = nullptr;
    QPushButton* btnConcluirTodosAutenticado = nullptr;
    QPushButton* btnCriarPontoReferencia = nullptr;
    QStringList diretoriosTemporarios;
    QString linkVideoPendente;
    bool aguardandoToken = false;
    // Page files written for event videos; removed with the profiles.
    QStringList paginasVideo;
    // When the outstanding token request went out (ms since 1970).
    int64_t pedidoTokenEm = 0;
    // The double click that follows a click on a video cell opens nothing more.
    QTreeWidgetItem* videoClicado = nullptr;
    int64_t videoClicadoEm = 0;
    bool ajusteColunasPendente = false;
    // Columns of a hidden panel to size to their contents when it is shown.
    bool colunasPorAjustar = false;
    // Group rows stand first among the root's children: how many there are.
    int quantidadeGrupos = 0;
};

#endif

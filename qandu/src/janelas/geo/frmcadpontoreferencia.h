#ifndef FRMCADPONTOREFERENCIA_H
#define FRMCADPONTOREFERENCIA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/registros.h"

class QLineEdit;
class QListWidget;
class cliConf;

// Reference-point register of a map window: the cached points as "login: name" rows;
// adds and edits through the map, shows and removes points on it and deletes them at
// the service.
class frmCadPontoReferencia : public QDialog
{
    Q_OBJECT

public:
    frmCadPontoReferencia(QWidget* parent, cliConf* conf);
    ~frmCadPontoReferencia() override;

signals:
    void adicionarPontoReferencia();
    void excluirPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void exibirPontoReferencia(const QList<uint32_t>& ids);
    void removerPontoReferencia(const QList<uint32_t>& ids);
    void getPontosReferencia(QObject* solicitante);
    void editar_ponto_referencia(dadosPontoReferencia& ponto);

public slots:
    void limpar();
    void show();
    void getPontosReferenciaOk(uint16_t nrTicket);

private slots:
    void adicionar();
    void exibir();
    void remover();
    void btnSelTodos_clicked();
    void excluir();
    void carregaPontosReferencia();
    void editar();
    void edtFiltro_textChanged(const QString& text);
    void janela_finished(int result);
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    // A point the service deleted leaves the list.
    void excluido(const QString& tipo, uint32_t id);

private:
    cliConf* conf;
    QLineEdit* edtFiltro;
    QListWidget* lstPontos;
};

#endif

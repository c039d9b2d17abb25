#ifndef FRMCADEVENTOLINHAPRODUTO_H
#define FRMCADEVENTOLINHAPRODUTO_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "alerts/frmcadeventoabstract.h"

class cliConf;

// What tells one product line's alert register from another: the catalogue its rows offer
// and the few rules that differ. The four registers share everything else.
struct perfilLinhaProduto
{
    const char* classe;
    const char* titulo;
    uint8_t familia;
    // Equipment mask of the catalogue.
    uint8_t mascara;
    // Condition kinds, in order; when comPontosEAreas, the embedded points ('p') and the areas
    // ('r') follow while the cache holds any.
    const char* letrasCondicao;
    bool comPontosEAreas;
    // Embedded points read from the points list (its header row does not count).
    bool pontosPelaLista;
    // Only these condition codes (empty: every one but the excluded).
    QList<int> condicoesAdmitidas;
    QList<int> condicoesExcluidas;
    // "Todos os Sensores" follows "Nenhuma" in the action rows.
    bool todosOsSensores;
    const char* letrasAcao;
    QList<int> acoesAdmitidas;
    QList<int> acoesExcluidas;
    // The condition limit also stops rows loaded from a stored rule.
    bool limitarCarregadas;
    // The administrator login hides the vehicle panel.
    bool ocultarAssociacaoAdministrador;
};

// Alert-rule register of a product line: the rule list and its requests, rows built from the
// line's catalogue, the 512-character condition limit.
class frmCadEventoLinhaProduto : public frmCadEventoAbstract
{
    Q_OBJECT

public:
    frmCadEventoLinhaProduto(QWidget* parent, cliConf* conf, const perfilLinhaProduto& perfil);
    ~frmCadEventoLinhaProduto() override;

    // The actions text of the rows.
    QString montarAcaoEvento() const;
    const perfilLinhaProduto& getPerfil() const { return perfil; }

protected:
    void pedirAbertura() override;
    bool podeAdicionarEvento() override;
    bool limitarCarregadas() const override { return perfil.limitarCarregadas; }
    bool podeSalvar() override;
    bool montarAcoes(QString* acao) override;
    QList<QStringList> tiposCondicao() override;
    QList<QStringList> tiposAcao() override;
    QList<int> codigosForaDaAcao() const override { return perfil.acoesExcluidas; }
    QList<int> codigosForaDaCondicao() const override { return perfil.condicoesExcluidas; }
    QList<QStringList> entradasIniciaisAcao() const override;
    bool ocultarAssociacaoAdministrador() const override { return perfil.ocultarAssociacaoAdministrador; }
    // Requests sent on opening before the rules and the links (none unless a line adds them).
    virtual void pedirListasExtras() {}

private:
    perfilLinhaProduto perfil;
};

#endif

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs appstreamcli with the arguments given and fails on any finding it reports (a line "E: …", "W: …" or "I: …"),
# but two: the metainfo names its developer with <developer_name>, which AppStream 1.0 (Debian 13) calls deprecated
# in favour of a <developer> element that AppStream 0.16 (Debian 12) does not know. Both read <developer_name>; the
# file serves both. appstreamcli exits 0 on some findings: its report decides.
set -uo pipefail
report=$(appstreamcli "$@" 2>&1)
status=$?
echo "$report"
[ "$status" -eq 0 ] || { echo "appstreamcli exited $status"; exit 1; }
accepted='developer-name-tag-deprecated|developer-info-missing'
findings=$(grep -E '(^|[[:space:]])[EWI]: ' <<<"$report" | grep -Ev "[EWI]: [^ ]+: ($accepted)\$")
[ -z "$findings" ] || { echo "appstreamcli reports findings:"$'\n'"$findings"; exit 1; }
